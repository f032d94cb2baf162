#pragma once

#include "platform/FrameClock.h"
#include "platform/Shell.h"

#include <chrono>
#include <optional>
#include <string>

namespace drive {

/// A clock that moves only when told to, in display frames. Its devices and its server share one time zone.
class VirtualClock {
public:
    explicit VirtualClock(std::chrono::local_seconds start) : start_(start) {}

    void advance(long long frames) { frame_ += frames; }
    long long frame() const { return frame_; }
    std::chrono::local_seconds now() const { return start_ + std::chrono::seconds(frame_ / platform::framesPerSecond); }
    platform::LocalTime localTime() const;

private:
    std::chrono::local_seconds start_;
    long long frame_ = 0;
};

/// Reads "YYYY-MM-DD hh:mm:ss"; nothing for any other text or a day that the calendar lacks.
std::optional<std::chrono::local_seconds> parseTime(const std::string& text);

} // namespace drive
