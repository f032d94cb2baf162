#pragma once

#include "backend/GameServer.h"
#include "drive/VirtualClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

class Player;

/// One real server in memory and one virtual clock, shared by any number of players. Declare it before them.
class World {
public:
    struct Options {
        /// They take the first user numbers; `backend::usualResidentCount` fills every social screen.
        int residents = 0;
        /// Coupons and the event.
        backend::Config config;
        std::string clock = "2025-03-10 12:00:00";
        /// Decides all chance, on the server and on every device.
        std::uint64_t seed = 1;
        bool detectsRepeats = true;
    };

    World() : World(Options{}) {}
    explicit World(const Options& options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs display frames on every device whose game is running.
    void frames(int count);
    /// Lets time pass at once: every timer ticks its way through it, but only one display frame runs.
    void skipSeconds(int seconds);

    /// The time so many seconds from now as the game writes an end time, in its calendar of 30-day months.
    std::string endTime(int secondsFromNow) const;
    /// As the store keeps the day of the last daily reset.
    std::string today() const;

    /// Runs before each display frame, on the stage as the last one left it.
    std::function<void()> beforeEachFrame;

    /// From now on the server's time stands still, while the devices' clocks go on.
    void stopServerClock() { serverTime_ = clock_.now(); }

    backend::GameServer& server() { return server_; }
    drive::VirtualClock& clock() { return clock_; }

private:
    friend class Player;

    drive::VirtualClock clock_;
    std::optional<std::chrono::local_seconds> serverTime_;
    backend::GameServer server_;
    std::uint64_t nextSeed_;
    std::vector<Player*> players_;
};

} // namespace support
