/*
 * Holds the fixed numbers for levels, missions, achievements and costumes, with small functions
 * that look them up or derive from them. Tables are indexed from 1, so a level, tier or costume
 * number is used directly as the index. The functions leave range checks to their callers, except
 * levelFor(), which stays within the table by itself. Achievement and CostumeType supply the
 * numbers by which rows and costume entries are found.
 */
#pragma once

#include "economy/Cost.h"
#include "root/Numbered.h"
#include "root/Text.h"

namespace game {

// The values are row numbers in tables::achievements, and LevelOverlay turns a row straight into
// an Achievement. Inserting one in the middle shifts those after it, so the table must change with
// it.
enum class Achievement {
    JewelsCrafted = 1,
    MiningRuns,
    ObstaclesCaught,
    PerfectRuns,
    StealsSucceeded,
    TimesRobbed,
    StealsFailed,
    BoxesSold,
    BoxesBought,
    HelpsGiven,
    HelpsReceived,
    ItemsBought,
    MaterialsBought,
    BonusBoxes,
    GoldBought,
};

// Also the index into the record's costumeEquipInfoArray: entry 1 is the cap, entry 2 the glasses.
enum class CostumeType { Cap = 1, Glasses };

} // namespace game

/// Levels, missions, achievements and costumes.
namespace game::tables {

// The last level has no successor, so code that looks at level + 1 must stop before it.
inline constexpr int currentLevelMaxNum = 20;

struct Level {
    /// The cumulative experience at which the level begins.
    int exp;
    Text title;
    /// Paid on reaching the level.
    int rewardGold;
    int rewardCash;
};

// Thresholds must rise from row to row, because levelFor() stops at the first one not reached. Row
// 1 starts at 0 and pays nothing, since players begin there.
inline constexpr Numbered<Level, currentLevelMaxNum> levels{{
    {0, {"여행자", "Traveler"}, 0, 0},
    {50, {"루키", "Rookie"}, 1000, 10},
    {250, {"비기너", "Beginner"}, 1000, 10},
    {550, {"견습생", "Apprentice"}, 1000, 10},
    {1050, {"일꾼", "Worker"}, 1000, 10},
    {1750, {"모험가", "Adventurer"}, 1000, 10},
    {2750, {"건축가", "Architect"}, 1000, 10},
    {4250, {"스틸러", "Steeler"}, 1000, 10},
    {6250, {"투자가", "Investor"}, 1000, 10},
    {9250, {"연구원", "Researcher"}, 1000, 10},
    {13250, {"헌터", "Hunter"}, 2000, 20},
    {18250, {"아티스트", "Artist"}, 2000, 20},
    {24250, {"크리에이터", "Creator"}, 2000, 20},
    {31250, {"교수", "Professor"}, 2000, 20},
    {39250, {"부르주아", "Bourgeois"}, 2000, 20},
    {48250, {"마스터", "Master"}, 2000, 20},
    {58250, {"그랜드 마스터", "Grand Master"}, 2000, 20},
    {69250, {"영웅", "Heroic"}, 2000, 20},
    {81250, {"지존", "Existence"}, 2000, 20},
    {94250, {"제왕", "Lord"}, 2000, 20},
}};

/// The experience between the start of a level (1 to 19) and the start of the next.
constexpr int gameNeedExp(int level) {
    // Level 3 needs 550 - 250 = 300. Level 20 would read past the table, so callers check for it
    // first.
    return levels[level + 1].exp - levels[level].exp;
}

/// The level that this much experience deserves.
constexpr int levelFor(Amount exp) {
    // With 600 experience it passes 50, 250 and 550 and stops at 1050, which gives level 4.
    // Reaching a threshold exactly counts, and one large gain can cross several levels. The level
    // is tested before the row above it is read.
    int level = 1;
    while (level < currentLevelMaxNum && exp >= levels[level + 1].exp) {
        ++level;
    }
    return level;
}

/// The jewels that each mission of a player of this level asks for.
constexpr int missionJewelCount(int level) {
    constexpr Numbered<int, 4> byFiveLevels{{5, 8, 15, 20}};
    // Integer division groups the levels by five: 1 to 5 give entry 1, 6 to 10 give entry 2, and
    // level 20 gives 24 / 5 = 4. A level above 20 would need a fifth entry.
    return byFiveLevels[(level + 4) / 5];
}

/// The all-clear bonus, in multiples of what the five missions paid.
inline constexpr int allClearExpFactor = 2;
inline constexpr int allClearGoldFactor = 10;
inline constexpr int missionHelpsPerDay = 10;

// Must equal the number of Achievement values, as it sizes the table and bounds the loops over
// rows.
inline constexpr int achievementMaxNum = 15;
/// A tier above this one means that all are claimed.
inline constexpr int achievementLevelMaxNum = 5;

using ByTier = Numbered<int, achievementLevelMaxNum>;

struct AchievementRow {
    Text name;
    ByTier goals;
};

/// In the order of `Achievement`.
inline constexpr Numbered<AchievementRow, achievementMaxNum> achievements{{
    {{"세공 회 수", "Jewelry work"}, {{30, 50, 70, 100, 200}}},
    {{"광물 채굴 회 수", "Mineral mining"}, {{30, 50, 70, 100, 200}}},
    {{"장애물 채굴 회 수", "Obstruction mining"}, {{50, 100, 150, 200, 400}}},
    {{"채굴 퍼펙트 회 수", "Mining perfect"}, {{30, 50, 70, 100, 200}}},
    {{"보석스틸 성공 회 수", "Jewel steel success"}, {{30, 50, 70, 100, 200}}},
    {{"보석스틸 당한 회 수", "Jewel steel hit count"}, {{30, 50, 70, 100, 200}}},
    {{"보석스틸 실패 회 수", "Jewel steel fail count"}, {{30, 50, 70, 100, 200}}},
    {{"보석 판매 회 수", "Jewel sale"}, {{30, 50, 70, 100, 200}}},
    {{"보석 구입 회 수", "Jewelry Purchasing"}, {{30, 50, 70, 100, 200}}},
    {{"미션 도움 준 회 수", "Mission Help "}, {{30, 50, 70, 100, 200}}},
    {{"미션 도움 받은 회 수", "Mission Assistance Recovery"}, {{30, 50, 70, 100, 200}}},
    {{"아이템 구매 회 수", "Purchase Item"}, {{30, 50, 70, 100, 200}}},
    {{"재료 구매 회 수", "Purchase Material"}, {{30, 50, 70, 100, 200}}},
    {{"채굴 상자 획득 회 수", "Obtain Mining Box"}, {{30, 50, 70, 100, 200}}},
    {{"골드 구매 회 수", "Gold Purchase"}, {{20, 40, 60, 80, 160}}},
}};

// Indexed by the tier being claimed: tier 3 pays 800. Tier 6, with everything claimed, has no
// entry and must be ruled out first.
inline constexpr ByTier achievementRewardGold{{300, 500, 800, 1500, 3000}};

/// Of glasses too.
inline constexpr int costumeCapMaxNum = 5;

/// Every player owns cap 1.
inline constexpr Numbered<Cost, costumeCapMaxNum> capCosts{{
    {},
    {{{Piece::material(1), 10}, {Piece::material(4), 10}, {Piece::material(7), 5}}},
    {{{Piece::material(2), 10}, {Piece::material(5), 10}, {Piece::material(8), 5}}},
    {{{Piece::material(3), 10}, {Piece::material(6), 10}, {Piece::material(9), 5}}},
    {{{Piece::material(10), 5}, {Piece::material(11), 5}, {Piece::material(12), 5}}},
}};

// Number 1 has a price here, unlike cap 1, because a new player owns no glasses.
inline constexpr Numbered<Cost, costumeCapMaxNum> glassesCosts{{
    {{{Piece::material(1), 10}, {Piece::material(4), 10}, {Piece::material(7), 5}}},
    {{{Piece::material(2), 10}, {Piece::material(5), 10}, {Piece::material(8), 5}}},
    {{{Piece::material(3), 10}, {Piece::material(6), 10}, {Piece::material(9), 5}}},
    {{{Piece::material(1), 15}, {Piece::material(13), 5}, {Piece::material(14), 5}}},
    {{{Piece::material(15), 5}, {Piece::material(16), 5}, {Piece::material(17), 5}}},
}};

// Takes numbers 1 to 5. Cap 1 yields an empty list of needs.
constexpr Cost costumeCost(CostumeType type, int number) {
    return type == CostumeType::Cap ? capCosts[number] : glassesCosts[number];
}

} // namespace game::tables
