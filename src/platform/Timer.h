#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

class Timer;
class Ticker;

/// Runs the timers and tickers. It reads no clock: whoever runs the app tells it the time.
class Scheduler {
public:
    Milliseconds now() const { return now_; }
    /// Runs every tick due by `time` (counted from launch) in order, each at its own moment, however long the gap.
    void advanceTo(Milliseconds time);
    void runTickers();

private:
    friend class Timer;
    friend class Ticker;

    Milliseconds now_{0};
    std::vector<Timer*> timers_;
    std::vector<Ticker*> tickers_;
};

/// Calls a function at a steady interval, without drift and also in the background.
class Timer {
public:
    Timer(Scheduler& scheduler, Milliseconds interval, std::function<void()> tick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// The first tick comes one whole interval from now, also when the timer was running.
    void start();
    void stop() { running_ = false; }
    bool running() const { return running_; }

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    Milliseconds interval_;
    Milliseconds due_{0};
    std::function<void()> tick_;
    bool running_ = false;
};

/// Calls a function once in every display frame.
class Ticker {
public:
    Ticker(Scheduler& scheduler, std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool running() const { return running_; }

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    std::function<void()> tick_;
    bool running_ = false;
};

} // namespace platform
