#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// A reading of the device's local clock; month and day count from 1.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The app's place on its device.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void keepScreenAwake() = 0;
    /// The device's language code, such as "ko".
    virtual std::string language() const = 0;
    virtual LocalTime localTime() const = 0;
    /// Opens an http or https address in the browser; any other is refused.
    virtual bool openUrl(std::string_view url) = 0;
    /// Ends the app once the running handler has returned.
    virtual void endApp() = 0;

    /// Called when the app goes to the background and when it comes back.
    std::function<void()> onPause;
    std::function<void()> onResume;
    /// Called when the device's store can no longer be written, and when a flush has kept all of it again.
    std::function<void()> onCannotSave;
    std::function<void()> onSavingAgain;
};

} // namespace platform
