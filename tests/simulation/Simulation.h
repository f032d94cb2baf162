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
    /// Lossy, until the app is killed between two frames at a random instant.
    Killed,
    /// Lossy, until at a random instant the network goes down and the player stops: the connection error ends the app.
    CutOff,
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
///
/// A run that ends the app is played twice. Once as it is, and then launched again on the same store and server with
/// the network mended; and once, as the reference, with the same seed to the same instant, where the player stops
/// touching, every request under way is answered and the loot picked is credited. After one more launch each, the
/// server must hold the same for the player in both, and the relaunched game's record must be the server's.
std::string play(const Run& run);

} // namespace simulation
