#pragma once

#include "platform/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// What a ready account holds. Name only what the test is about: `{.gold = 500, .jewels = {3, 0, 1}}`.
struct Account {
    std::string nickname = "Tester";
    /// The device's language.
    std::string language = "en";

    int cash = 0;
    int gold = 0;
    int level = 1;
    /// By default the least that the level needs.
    std::optional<int> exp;
    int vaultLevel = 1;
    std::string password = "42";

    // Each list begins with kind 1; the entries left out stay as a new player has them.
    std::vector<int> jewels;
    std::vector<int> materials;
    std::vector<int> minerals;
    /// The machines' levels; 0 is a locked area.
    std::vector<int> machines;
    std::vector<int> mineItems;
    std::vector<int> vaultItems;
    /// Any other field by its name on the wire, or the beginning of it: `{"achievementProgressInfoArray", "0,7"}`,
    /// `{"quorvelGameCraftTimeInfo", world.endTime(90)}`.
    std::map<std::string, std::string> fields;

    /// The tutorial's chapters (1 to 10) that are still to come. The game deals the first mission set only while
    /// chapter 1 is among them.
    std::vector<int> chaptersLeft;
    bool dailyBonusTaken = true;
    /// Any other key of the local store: `{{"adverCountNum", 9}}`. Today's daily reset has been made.
    platform::Json::Object store;
};

/// A device on which the game has never run.
struct EmptyDevice {
    std::string language = "en";
};

/// A player's record as the server has it.
struct ServerRecord {
    /// A field by its name on the wire, as it travels.
    std::string text(std::string_view field) const;
    int number(std::string_view field) const { return std::stoi(text(field)); }
    /// One entry of a list, counted from 1.
    std::string entry(std::string_view field, int number) const;

    int cash() const { return number("quorvelGameCashNum"); }
    int gold() const { return number("quorvilGameGoldNum"); }
    int level() const { return number("quorvelGameLevelNum"); }
    int exp() const { return number("quorvelGameExpNum"); }
    int jewels(int kind) const { return std::stoi(entry("quorvelGameJewelHoldInfo", kind)); }
    int materials(int kind) const { return std::stoi(entry("quorvelGameMaterialHoldInfo", kind)); }
    int minerals(int kind) const { return std::stoi(entry("quorvelGameGemHoldInfo", kind)); }
    int machineLevel(int kind) const { return std::stoi(entry("quorvelGameCraftInfo", kind)); }

    /// The whole answer to the load.
    platform::Json answer;
};

} // namespace support
