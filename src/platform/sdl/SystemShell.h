#pragma once

#include "platform/Shell.h"

#include <string>

namespace platform::sdl {

/// The shell of a real device.
class SystemShell final : public Shell {
public:
    /// A `language` that is not empty stands in for the device's.
    explicit SystemShell(std::string language) : language_(std::move(language)) {}

    void keepScreenAwake() override;
    std::string language() const override;
    LocalTime localTime() const override;
    bool openUrl(std::string_view url) override;
    void endApp() override { ended_ = true; }

    bool ended() const { return ended_; }

private:
    std::string language_;
    bool ended_ = false;
};

/// The folder for an app's files in the user's data folder.
std::string userDataFolder(const std::string& appName);

} // namespace platform::sdl
