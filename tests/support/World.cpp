/*
 * Moves the shared clock and the players' games forward together, and writes times the way the
 * game does. `frames` ticks the clock before it runs each game, and `skipSeconds` ends in
 * `frames`, so both leave the games drawn at the new time. The server asks for the time through a
 * callback, so stopping its clock takes effect at once.
 */
#include "support/World.h"

#include "drive/HeadlessApp.h"
#include "support/Player.h"

#include <array>

namespace support {
namespace {

std::string padded(long long number, std::size_t digits = 2) {
    const std::string text = std::to_string(number);
    // The `min` keeps the subtraction from wrapping below zero: 5 becomes "05", and 2025 stays
    // whole.
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

} // namespace

World::World(const Options& options)
    : clock_(drive::parseTime(options.clock).value()),
      server_({.config = options.config,
               .residents = options.residents,
               .clock = [this] { return serverTime_.value_or(clock_.now()); },
               .seed = options.seed,
               .detectsRepeats = options.detectsRepeats}),
      nextSeed_(options.seed) {}

void World::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (beforeEachFrame) {
            beforeEachFrame();
        }
        clock_.advance(1);
        for (Player* player : players_) {
            if (player->running()) {
                player->app().runFrame();
            }
        }
    }
}

void World::skipSeconds(int seconds) {
    if (seconds > 0) {
        if (beforeEachFrame) {
            beforeEachFrame();
        }
        // One tick is left for `frames`, which advances the clock itself, so the total is exact.
        clock_.advance(static_cast<long long>(seconds) * platform::framesPerSecond - 1);
        frames(1);
    }
}

std::string World::endTime(int secondsFromNow) const {
    // Years count 365 days and months 30, with the date's own numbers as multiples. From
    // 2025-03-10, 25 days on makes 3 * 30 + 35 = 125 days, which splits into 4 months and 5 days:
    // "2025-04-05".
    constexpr std::array<long long, 6> units{31'536'000, 2'592'000, 86'400, 3'600, 60, 1};
    constexpr std::array separators{"-", "-", " ", ":", ":", ""};
    const platform::LocalTime now = clock_.localTime();
    const std::array fields{now.year, now.month, now.day, now.hour, now.minute, now.second};
    long long seconds = secondsFromNow;
    for (std::size_t field = 0; field < units.size(); ++field) {
        seconds += fields[field] * units[field];
    }
    std::string text;
    for (std::size_t field = 0; field < units.size(); ++field) {
        text += padded(seconds / units[field]) + separators[field];
        seconds %= units[field];
    }
    return text;
}

std::string World::today() const {
    const platform::LocalTime now = clock_.localTime();
    return padded(now.year) + padded(now.month) + padded(now.day);
}

} // namespace support
