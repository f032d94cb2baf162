#pragma once

#include "economy/Cost.h"
#include "economy/KindTables.h"
#include "root/Numbered.h"

/// The vault, its daily bonus, and the limits of stealing and trading.
namespace game::tables {

inline constexpr int vaultUpgradeMaxLevelNum = 9;

/// Bounds the jewels, the materials and the minerals, each on their own.
constexpr int vaultCapacity(int vaultLevel) {
    return 200 + 20 * (vaultLevel - 1);
}

constexpr int vaultPasswordLength(int vaultLevel) {
    if (vaultLevel == vaultUpgradeMaxLevelNum) {
        return 4;
    }
    return vaultLevel >= 6 ? 3 : 2;
}

inline constexpr Cost vaultPasswordChangeCost{.cash = 10};

struct VaultUpgrade {
    int playerLevel;
    int gold;
    /// Five each of this material and the next two.
    int firstMaterial;
};

/// By the vault's level before the upgrade.
inline constexpr Numbered<VaultUpgrade, vaultUpgradeMaxLevelNum - 1> vaultUpgrades{{
    {3, 5000, 1},
    {5, 8000, 3},
    {7, 12000, 5},
    {10, 17000, 7},
    {12, 23000, 9},
    {14, 30000, 11},
    {16, 38000, 13},
    {20, 50000, 13},
}};

constexpr Cost vaultUpgradeCost(int vaultLevel) {
    const VaultUpgrade& upgrade = vaultUpgrades[vaultLevel];
    const int first = upgrade.firstMaterial;
    return {{{Piece::material(first), 5}, {Piece::material(first + 1), 5}, {Piece::material(first + 2), 5}},
            upgrade.gold};
}

inline constexpr int dailyBonusTierMaxNum = 5;

/// What each jewel held earns, by tier.
struct DailyBonus {
    /// In tenths of a point, so that sums are exact.
    Numbered<int, dailyBonusTierMaxNum> expTenths;
    Numbered<int, dailyBonusTierMaxNum> gold;
};

/// By kind.
inline constexpr Numbered<DailyBonus, jewelMachineMaxNum> vaultDailyBonus{{
    {{{1, 2, 3, 4, 5}}, {{1, 10, 20, 30, 50}}},
    {{{1, 2, 3, 4, 5}}, {{1, 10, 20, 30, 50}}},
    {{{2, 3, 4, 5, 6}}, {{2, 20, 30, 40, 60}}},
    {{{2, 3, 4, 5, 6}}, {{2, 20, 30, 40, 60}}},
    {{{3, 4, 5, 6, 7}}, {{3, 40, 50, 60, 80}}},
    {{{3, 4, 5, 6, 7}}, {{3, 40, 50, 60, 80}}},
    {{{3, 4, 5, 6, 7}}, {{3, 40, 50, 60, 80}}},
    {{{3, 4, 5, 6, 7}}, {{3, 40, 50, 60, 80}}},
    {{{4, 5, 6, 7, 8}}, {{4, 50, 60, 70, 90}}},
    {{{4, 5, 6, 7, 8}}, {{4, 50, 60, 70, 90}}},
    {{{4, 5, 6, 7, 8}}, {{4, 50, 60, 70, 90}}},
    {{{4, 5, 6, 7, 8}}, {{4, 50, 60, 70, 90}}},
    {{{5, 6, 7, 8, 9}}, {{5, 60, 70, 80, 100}}},
    {{{5, 6, 7, 8, 9}}, {{5, 60, 70, 80, 100}}},
    {{{5, 6, 7, 8, 9}}, {{5, 60, 70, 80, 100}}},
    {{{5, 6, 7, 8, 9}}, {{5, 60, 70, 80, 100}}},
    {{{6, 7, 8, 9, 10}}, {{6, 70, 80, 90, 110}}},
}};

/// In seconds.
inline constexpr int stealCooldownTime = 180;
inline constexpr int hotplaceLockTime = 300;

/// The jewels in a sale box: the count that a listing starts with, and the most.
inline constexpr int jewelSaleMinNum = 5;
inline constexpr int jewelSaleMaxNum = 10;

} // namespace game::tables
