#pragma once

#include "backend/Call.h"
#include "economy/Tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The fields of a player's record that saves replace whole: all but the nickname and the wallet.
namespace backend::record {

/// The part of the load's answer in which a field travels. Each part has its own save.
enum class Section { Info, Data, Time, Item };

enum class Shape { Number, Numbers, EndTimes, Password };

/// One field: its name on the wire, the values it may take and what a new player has.
struct Field {
    std::string_view name;
    Section section;
    Shape shape;
    int length = 1;
    /// Of each number or, for the password, of its length.
    Range range{};
    std::string_view firstDefault;
    std::string_view laterDefault;
    /// Of the first number, where it differs.
    std::optional<Range> firstRange{};
};

/// What the game reads back, to this player's device and to those of the players who look at them.
inline constexpr Range anyCount{0, protocol::largestCount};
inline constexpr Range anyExperience{0, 1'000'000'000'000};
inline constexpr Range ownership{0, 1};
/// One more than the top tier means that all are claimed.
inline constexpr Range tiers{1, game::tables::achievementLevelMaxNum + 1};
inline constexpr int kinds = protocol::kindListLength;

using enum Section;
using enum Shape;

inline constexpr Field level{"quorvelGameLevelNum", Info, Number, 1, {1, game::tables::currentLevelMaxNum}, "1"};
inline constexpr Field experience{"quorvelGameExpNum", Info, Number, 1, anyExperience, "0"};
// A cap is always worn; the glasses may be none.
inline constexpr Field costume{"costumeEquipInfoArray",
                               Data,
                               Numbers,
                               protocol::costumeEquipListLength,
                               {0, game::tables::costumeCapMaxNum},
                               "1",
                               "0",
                               Range{1, game::tables::costumeCapMaxNum}};
inline constexpr Field jewels{"quorvelGameJewelHoldInfo", Data, Numbers, kinds, anyCount, "0", "0"};
// Any length goes with any vault level: the longer password is chosen only after the upgrade has been saved.
inline constexpr Field password{"quorvelGameVaultPN", Item, Password, 1, {2, 4}};
inline constexpr Field vaultLevel{
    "quorvelGameVaultLevelNum", Item, Number, 1, {1, game::tables::vaultUpgradeMaxLevelNum}, "1"};
inline constexpr Field machines{
    "quorvelGameCraftInfo", Item, Numbers, kinds, {0, game::tables::jewelMachineUpgradeMaxNum}, "1", "0"};

inline constexpr std::array fields{
    level,
    experience,
    costume,
    jewels,
    Field{"quorvelGameMaterialHoldInfo", Data, Numbers, kinds, anyCount, "0", "0"},
    Field{"quorvelGameGemHoldInfo", Data, Numbers, kinds, anyCount, "0", "0"},
    Field{"achievementLevelInfoArray", Data, Numbers, protocol::achievementListLength, tiers, "1", "1"},
    Field{"achievementProgressInfoArray", Data, Numbers, protocol::achievementListLength, anyCount, "0", "0"},
    Field{"quorvelGameCraftTimeInfo", Time, EndTimes, kinds},
    Field{"quorvelGameMineTimeInfo", Time, EndTimes, kinds},
    Field{"quorvelGameOnedayPssTimeInfo", Time, EndTimes, protocol::passListLength},
    password,
    vaultLevel,
    machines,
    Field{"quorvelGameMineItemHoldInfo", Item, Numbers, protocol::itemListLength, anyCount, "0", "0"},
    Field{"quorvelGameVaultItemHoldInfo", Item, Numbers, protocol::itemListLength, anyCount, "0", "0"},
    Field{"costumeCapHoldInfoArray", Item, Numbers, protocol::costumeHoldListLength, ownership, "1", "0"},
    Field{"costumeGlassesHoldInfoArray", Item, Numbers, protocol::costumeHoldListLength, ownership, "0", "0"},
};

bool isValid(const Field& field, std::string_view value);

std::string read(Database& database, UserNumber player, const Field& field);

/// One entry, counted from 1, of a field that holds numbers.
std::int64_t readNumber(Database& database, UserNumber player, const Field& field, std::int64_t entry = 1);

/// Does nothing when a later request of the same launch has already written the field.
void write(Database& database, UserNumber player, const Field& field, std::string_view value,
           std::optional<Stamp> stamp = std::nullopt);

} // namespace backend::record
