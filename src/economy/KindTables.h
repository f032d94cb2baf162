#pragma once

#include "economy/Cost.h"
#include "root/Numbered.h"
#include "root/Text.h"

/// One kind number ties together a mine area, its mineral, the machine that cuts it and the jewel that it yields.
namespace game::tables {

inline constexpr int jewelMachineMaxNum = 17;
inline constexpr int materialMaxNum = 17;
inline constexpr int jewelMachineUpgradeMaxNum = 10;

struct Kind {
    Text name;
    int mineralsPerCraft;
    /// Of one missing jewel.
    int cashPrice;
    /// What a mission pays for each jewel delivered.
    int missionRewardExp;
    int missionRewardGold;
    /// The jewel's worth in Gold at machine level 1, and what each further level adds.
    int baseValue;
    int valueStep;
};

inline constexpr Numbered<Kind, jewelMachineMaxNum> kinds{{
    {{"구리", "Copper"}, 5, 1, 7, 4, 16, 10},
    {{"철광석", "Iron ore"}, 5, 1, 8, 8, 28, 12},
    {{"은", "Silver"}, 5, 2, 9, 12, 45, 15},
    {{"금", "Gold"}, 5, 2, 10, 15, 70, 20},
    {{"터키석", "Turquoise"}, 4, 3, 11, 18, 78, 30},
    {{"자군", "Jargoon"}, 4, 3, 12, 21, 106, 35},
    {{"산호", "Coral"}, 4, 3, 13, 24, 124, 40},
    {{"가넷", "Garnet"}, 4, 3, 14, 27, 142, 45},
    {{"아쿠아마린", "Aquamarine"}, 3, 4, 15, 30, 140, 50},
    {{"페리도트", "Peridot"}, 3, 4, 16, 35, 156, 55},
    {{"자수정", "Amethyst"}, 3, 4, 17, 40, 172, 60},
    {{"오팔", "Opal"}, 4, 4, 18, 45, 224, 65},
    {{"토파즈", "Topaz"}, 4, 5, 19, 50, 252, 70},
    {{"에메랄드", "Emerald"}, 4, 5, 20, 55, 280, 75},
    {{"사파이어", "Sapphire"}, 3, 5, 22, 60, 276, 80},
    {{"루비", "Ruby"}, 3, 5, 24, 65, 305, 85},
    {{"다이아몬드", "Diamond"}, 3, 7, 30, 80, 420, 100},
}};

struct Material {
    Text name;
    /// Of one missing unit.
    int cashPrice;
};

inline constexpr Numbered<Material, materialMaxNum> materials{{
    {{"못", "Nail"}, 1},
    {{"볼트", "Bolt"}, 1},
    {{"판자", "Plank"}, 1},
    {{"너트", "Nut"}, 2},
    {{"종이", "Paper"}, 2},
    {{"조약돌", "Pebble"}, 2},
    {{"석탄", "Coal"}, 3},
    {{"연필", "Pencil"}, 3},
    {{"기름", "Oil"}, 3},
    {{"톱니바퀴", "Gear wheel"}, 4},
    {{"망치", "Hammer"}, 4},
    {{"은쟁반", "Silver tray"}, 4},
    {{"아침 이슬", "Morning dew"}, 5},
    {{"마법 가루", "Magic powder"}, 5},
    {{"빛나는 돌", "Shiny stone"}, 5},
    {{"마법 지팡이", "Magic wand"}, 6},
    {{"천상의 깃털", "Heavenly feather"}, 6},
}};

constexpr Text name(Piece piece) {
    return piece.isJewel() ? kinds[piece.number].name : materials[piece.number].name;
}

constexpr int cashPrice(Piece piece) {
    return piece.isJewel() ? kinds[piece.number].cashPrice : materials[piece.number].cashPrice;
}

/// The seconds that one craft takes.
constexpr int jewelCraftTime(int kind, int machineLevel) {
    constexpr Numbered<int, jewelMachineUpgradeMaxNum> saved{{0, 10, 20, 30, 40, 50, 65, 80, 100, 130}};
    return 170 + 10 * kind - saved[machineLevel];
}

/// A jewel's worth in Gold; the step to the top level counts twice.
constexpr int jewelPrice(int kind, int machineLevel) {
    const int steps = machineLevel == jewelMachineUpgradeMaxNum ? machineLevel : machineLevel - 1;
    return kinds[kind].baseValue + steps * kinds[kind].valueStep;
}

/// Jewels of one kind, the same count of three materials in a row, and Gold.
struct Recipe {
    int jewels;
    int firstMaterial;
    int ofEachMaterial;
    int gold;

    constexpr Cost withJewel(int kind) const {
        return {{{Piece::jewel(kind), jewels},
                 {Piece::material(firstMaterial), ofEachMaterial},
                 {Piece::material(firstMaterial + 1), ofEachMaterial},
                 {Piece::material(firstMaterial + 2), ofEachMaterial}},
                gold};
    }
};

inline constexpr Numbered<Recipe, jewelMachineMaxNum> machineUpgrades{{
    {15, 1, 3, 3000},
    {15, 1, 4, 3500},
    {15, 1, 4, 4000},
    {15, 4, 4, 4500},
    {18, 4, 5, 5000},
    {18, 4, 5, 5500},
    {18, 7, 5, 6000},
    {18, 7, 5, 6500},
    {20, 7, 6, 7000},
    {20, 10, 6, 7500},
    {20, 10, 6, 8000},
    {20, 10, 6, 8500},
    {20, 13, 7, 9000},
    {20, 13, 7, 9500},
    {20, 15, 7, 10000},
    {20, 15, 7, 11000},
    {20, 15, 8, 12000},
}};

/// The same for every level of the machine.
constexpr Cost machineUpgradeCost(int kind) {
    return machineUpgrades[kind].withJewel(kind);
}

struct AreaUnlock {
    int playerLevel;
    Recipe recipe;
};

/// Areas unlock in order: row n opens area n + 1, with jewels of kind n.
inline constexpr Numbered<AreaUnlock, jewelMachineMaxNum - 1> areaUnlocks{{
    {2, {10, 1, 5, 1000}},
    {3, {15, 2, 5, 3000}},
    {4, {15, 3, 6, 5000}},
    {5, {15, 4, 6, 10000}},
    {6, {15, 5, 7, 20000}},
    {7, {15, 6, 7, 25000}},
    {8, {15, 7, 7, 30000}},
    {9, {15, 8, 7, 35000}},
    {10, {20, 9, 8, 40000}},
    {11, {20, 10, 8, 50000}},
    {12, {20, 10, 8, 60000}},
    {13, {20, 11, 8, 70000}},
    {14, {20, 12, 9, 80000}},
    {15, {20, 13, 9, 90000}},
    {16, {20, 14, 9, 100000}},
    {18, {20, 15, 10, 120000}},
}};

/// The player level that opening `area` (2 to 17) asks for.
constexpr int areaUnlockLevel(int area) {
    return areaUnlocks[area - 1].playerLevel;
}

constexpr Cost areaUnlockCost(int area) {
    return areaUnlocks[area - 1].recipe.withJewel(area - 1);
}

struct Area {
    /// The seconds of a run.
    int miningGameTime;
    /// In pixels per display frame.
    int minerSpeed;
};

inline constexpr Numbered<Area, jewelMachineMaxNum> areas{{
    {20, 15},
    {20, 15},
    {25, 15},
    {25, 15},
    {25, 18},
    {25, 18},
    {45, 18},
    {30, 18},
    {30, 20},
    {30, 20},
    {35, 20},
    {35, 20},
    {35, 23},
    {35, 23},
    {35, 23},
    {35, 25},
    {35, 30},
}};

/// The seconds of an area's cooldown after a run.
constexpr int mineIntervalTime(int area) {
    return 180 + 60 * (area - 1);
}

} // namespace game::tables
