/*
 * Counts whole seconds down on a one-second timer. Each tick calls run with one second less, so
 * the tick that reaches 0 takes the same path as a wait started with no time left.
 */
#include "economy/ProgressTimer.h"

#include "economy/TimeText.h"

#include <utility>

namespace game {

ProgressTimer::ProgressTimer(platform::Scheduler& scheduler, State state, std::function<void()> ticked)
    : state_(state), ticked_(std::move(ticked)), timer_(scheduler, std::chrono::seconds(1), [this] {
          run(count_ - 1);
          // Called after run, so the listener already sees the new count, and Finished on the last
          // tick.
          ticked_();
      }) {}

std::string ProgressTimer::text() const {
    return remainingTimeText(count_);
}

void ProgressTimer::run(int seconds) {
    if (seconds <= 0) {
        clear();
        // clear() has just set Idle, so Finished must be set after it.
        state_ = State::Finished;
        return;
    }
    count_ = seconds;
    state_ = State::Running;
    // A wait that is set anew while it runs keeps its beat.
    if (!timer_.running()) {
        timer_.start();
    }
}

void ProgressTimer::clear() {
    timer_.stop();
    count_ = 0;
    state_ = State::Idle;
}

} // namespace game
