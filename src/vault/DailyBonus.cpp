/*
 * Pays the vault's daily bonus, which grows with the jewels held and the vault level but never
 * falls below a fixed least amount.
 */
#include "vault/DailyBonus.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr DailyBonus leastBonus{10, 100};
constexpr Amount perVaultLevel = 3;

// Counts the limits that the count exceeds, so 100 gives tier 1, 101 gives tier 2 and anything
// above 300 gives tier 5.
int tierOf(int count) {
    constexpr std::array mostInTier{100, 150, 200, 300};
    return 1 + static_cast<int>(std::ranges::count_if(mostInTier, [count](int most) { return count > most; }));
}

DailyBonus vaultDailyBonusItemSet(const KindCounts& jewels, int vaultLevel) {
    Amount expTenths = 0;
    Amount gold = 0;
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        const tables::DailyBonus& rates = tables::vaultDailyBonus[kind];
        const int tier = tierOf(jewels[kind]);
        expTenths += Amount{rates.expTenths[tier]} * jewels[kind];
        gold += Amount{rates.gold[tier]} * jewels[kind];
    }
    const Amount forLevel = perVaultLevel * vaultLevel;
    // Tenths from different kinds add up before the division: 7 and 5 make 12. The level's share
    // is in whole units and joins afterwards.
    return {std::max(expTenths / 10 + forLevel, leastBonus.dailyBonusExpNum),
            std::max(gold + forLevel, leastBonus.dailyBonusGoldNum)};
}

} // namespace

DailyBonus vaultDailyBonusSet(GameRoot& root) {
    // A stored date of "0" pays the least bonus, whatever jewels are held.
    const bool firstDay = root.store.isSaveDateString == "0";
    const DailyBonus bonus =
        firstDay ? leastBonus : vaultDailyBonusItemSet(root.news.jewelnum, root.record.quorvelGameVaultLevelNum);
    root.experience.gameExpPlusProc(bonus.dailyBonusExpNum);
    root.wallet.gameGoldPlusProc(bonus.dailyBonusGoldNum);
    root.store.saveIsDailyBonusNum(true);
    return bonus;
}

} // namespace game
