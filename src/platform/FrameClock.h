#pragma once

#include "platform/Stage.h"
#include "platform/Timer.h"

#include <algorithm>

namespace platform {

/// When display frame number `frame` is due, counted from launch.
constexpr Milliseconds timeOfFrame(long long frame) {
    return Milliseconds{(frame * 1000 + framesPerSecond - 1) / framesPerSecond};
}

/// Turns real time into fixed display frames, whatever the monitor does.
class FrameClock {
public:
    /// After a longer stall the animation goes on from where it stood instead of racing.
    static constexpr int mostFramesAtOnce = 4;

    /// How many frames to run now.
    int takeFramesDue(Milliseconds now) {
        const long long due = now.count() * framesPerSecond / 1000 - frame_;
        frame_ += due;
        return static_cast<int>(std::min<long long>(due, mostFramesAtOnce));
    }

    Milliseconds nextFrameTime() const { return timeOfFrame(frame_ + 1); }

private:
    long long frame_ = 0;
};

} // namespace platform
