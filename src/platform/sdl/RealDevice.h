#pragma once

#include "platform/Device.h"
#include "platform/HouseAds.h"

#include <memory>
#include <string>

namespace platform::sdl {

enum class Drawing { Automatic, Gpu, Software };

/// A device with a window, sound, files and a network, and the loop that runs an app on it.
class RealDevice {
public:
    struct Options {
        std::string title;
        std::string assetFolder;
        std::string storeFolder;
        /// Empty for the device's own.
        std::string language;
        Drawing drawing = Drawing::Automatic;
        HouseAds::Behaviours adverts{};
    };

    explicit RealDevice(const Options& options);
    ~RealDevice();

    Device& services();
    /// Returns when the app ends or its window is closed, after the last requests have had their time.
    void run();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace platform::sdl
