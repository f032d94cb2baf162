#include "platform/Timer.h"

#include <algorithm>

namespace platform {

void Scheduler::advanceTo(Milliseconds time) {
    // A tick may start, stop or destroy timers, so the next one due is looked for afresh each time.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : timers_) {
            if (timer->running_ && timer->due_ <= time && (next == nullptr || timer->due_ < next->due_)) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        now_ = next->due_;
        next->due_ += next->interval_;
        next->tick_();
    }
    now_ = std::max(now_, time);
}

void Scheduler::runTickers() {
    // By index, because a tick may create tickers.
    for (std::size_t i = 0; i < tickers_.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (tickers_[i] != nullptr && tickers_[i]->running_) {
            tickers_[i]->tick_();
        }
    }
    std::erase(tickers_, nullptr);
}

Timer::Timer(Scheduler& scheduler, Milliseconds interval, std::function<void()> tick)
    : scheduler_(scheduler), interval_(interval), tick_(std::move(tick)) {
    scheduler_.timers_.push_back(this);
}

Timer::~Timer() {
    std::erase(scheduler_.timers_, this);
}

void Timer::start() {
    due_ = scheduler_.now() + interval_;
    running_ = true;
}

Ticker::Ticker(Scheduler& scheduler, std::function<void()> tick) : scheduler_(scheduler), tick_(std::move(tick)) {
    scheduler_.tickers_.push_back(this);
}

Ticker::~Ticker() {
    *std::ranges::find(scheduler_.tickers_, this) = nullptr;
}

} // namespace platform
