#pragma once

#include <cstdint>
#include <string>

namespace simulation {

/// How the network treats the game during the random play.
enum class Weather {
    /// Requests and answers are lost, delayed and reordered, but every answer that arrives is the server's own.
    Lossy,
    /// Also refusals and answers garbled on the way.
    Hostile,
};

/// Which record the player begins with.
enum class Start { EmptyDevice, Middle, Late };

struct Run {
    std::uint64_t seed = 1;
    Weather weather = Weather::Lossy;
    Start start = Start::Middle;
    /// Random actions before the network is mended.
    int actions = 250;
    /// Of every hundred answers, those lost on their way back, after the server has acted.
    int lostAnswers = 8;
    /// Off, the server applies a resent request again.
    bool detectsRepeats = true;
};

/// Plays one run with random touches, drags, keys, pauses and restarts, then mends the network and checks that the
/// player can get home and, in lossy weather, that the server's record is the game's. Empty when all held; otherwise
/// what went wrong, with the seed.
std::string play(const Run& run);

} // namespace simulation
