#pragma once

#include <string>
#include <vector>

namespace game {

/// What the game takes from the settings file.
struct GameSettings {
    /// Scheme and host of the game server.
    std::string gameServerBaseAddress;

    std::string APPID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedVideoAdID;

    std::string socialMediaLink;
    std::string videoChannelLink;

    /// The reserved nicknames.
    std::vector<std::string> noWordList;
    /// The two digits that open the tutorial's practice vault.
    std::string tutorialPassword;
};

} // namespace game
