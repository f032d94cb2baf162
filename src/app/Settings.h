#pragma once

#include "backend/Config.h"
#include "platform/HouseAds.h"
#include "root/GameSettings.h"

#include <string>

namespace app {

/// All that a settings file says.
struct Settings {
    /// An empty server address asks for the embedded server.
    game::GameSettings game;
    platform::HouseAds::Behaviours adverts{};
};

/// The folder `assets`, found from where the program lies and so from any working directory.
std::string assetFolder();

/// The defaults of the asset folder, overruled by the members of `file` when one is named. Throws one clear line.
Settings readSettings(const std::string& file = {});

/// The game server's config from `file`, or none when it is empty, with the game's reserved nicknames unless it names
/// others. Throws std::runtime_error.
backend::Config serverConfig(const std::string& file, const Settings& settings);

/// The address without its closing slashes; throws unless it is an http or https one.
std::string serverAddress(std::string address);

} // namespace app
