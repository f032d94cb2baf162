#pragma once

#include <string>

namespace platform {

class AdService;
class Audio;
class Http;
class Random;
class Shell;
class Stage;
class Store;

/// All that a device offers to the game. Every service outlives the game.
struct Device {
    Stage& stage;
    Audio& audio;
    Store& store;
    Http& http;
    Shell& shell;
    AdService& ads;
    Random& random;
    /// A token that no other launch of the app shares, whatever the seed of `random`.
    std::string launchId;
};

} // namespace platform
