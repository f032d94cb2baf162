#pragma once

#include "platform/Timer.h"

#include <functional>
#include <string>

namespace game {

/// A wait that ticks once a second.
class ProgressTimer {
public:
    enum class State { Idle, Running, Finished };

    /// `ticked` runs after each second has been counted off, the last one included.
    ProgressTimer(platform::Scheduler& scheduler, State state, std::function<void()> ticked);

    State state() const { return state_; }
    bool idle() const { return state_ == State::Idle; }
    bool running() const { return state_ == State::Running; }
    bool finished() const { return state_ == State::Finished; }
    /// The seconds left; 0 unless running.
    int count() const { return count_; }
    /// The remaining time as screens show it; empty unless running.
    std::string text() const;

    /// Runs for this long from now; with no time left it is finished at once.
    void run(int seconds);
    void clear();

private:
    State state_;
    int count_ = 0;
    std::function<void()> ticked_;
    platform::Timer timer_;
};

} // namespace game
