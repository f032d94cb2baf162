/*
 * Carries a steal from one screen to the next: it opens the password game, stores and credits the
 * loot, and finds the way back. Picked loot is credited either by LootMode::leave() or by
 * creditLeftLoot(), and both clear the stored copy before they call the shared crediting function.
 */
#include "vault/Steal.h"

#include "root/GameRoot.h"
#include "server/StealRequests.h"

#include <utility>

namespace game {

void openSafeGoProc(GameRoot& root, StealStart start) {
    root.flags.isOpenNowNum = start == StealStart::OpenNow;
    // Makes the steal list fetch new candidates the next time it opens.
    root.flags.openSafeUserLoadNum = true;
    root.screens.menuProc(ScreenId::Password);
}

void openSafeJewelMaterialGetProc(GameRoot& root, const Loot& loot) {
    const bool doubled = root.record.held(VaultItem::DoubleLoot) > 0;
    const int amount = doubled ? 2 : 1;

    for (const int kind : loot.userJevelGetNumArray) {
        root.holdings.gameJewelPlusProc(kind, amount);
    }
    if (!loot.userJevelGetNumArray.empty()) {
        // The log gets the first jewel picked, and nothing is logged for a steal without jewels.
        zkQuorvelGameJewelStealLog(root, loot.target, loot.userJevelGetNumArray.front());
    }
    if (loot.specialBoxMaterialNum > 0) {
        root.holdings.gameMaterialPlusProc(loot.specialBoxMaterialNum, amount);
    }
    if (loot.specialBoxCashNum) {
        root.wallet.gameCashPlusProc(1);
    }
    if (doubled) {
        root.holdings.vaultItemMinusProc(VaultItem::DoubleLoot, 1);
    }
}

void keepPickedLoot(GameRoot& root, const Loot& loot) {
    platform::Json::Array jewels(loot.userJevelGetNumArray.begin(), loot.userJevelGetNumArray.end());
    root.store.savePickedLoot(platform::Json::Object{{"target", loot.target},
                                                     {"jewels", std::move(jewels)},
                                                     {"material", loot.specialBoxMaterialNum},
                                                     {"cash", loot.specialBoxCashNum}});
}

void creditLeftLoot(GameRoot& root) {
    const platform::Json kept = root.store.pickedLoot;
    if (kept.isNull()) {
        return;
    }
    // Turns a missing, non-integer or out-of-range value into 0. A jewel of 0 is skipped below,
    // and a material of 0 means none.
    const auto inRange = [](const platform::Json& value, int highest) {
        const auto number = value.integer();
        return number && *number >= 1 && *number <= highest ? static_cast<int>(*number) : 0;
    };
    Loot loot{.target = kept["target"].integer().value_or(0)};
    // If the stored value is not an array, the pointer is null and the loot has no jewels.
    if (const platform::Json::Array* jewels = kept["jewels"].array()) {
        for (const platform::Json& kind : *jewels) {
            if (const int jewel = inRange(kind, tables::jewelMachineMaxNum)) {
                loot.userJevelGetNumArray.push_back(jewel);
            }
        }
    }
    loot.specialBoxMaterialNum = inRange(kept["material"], tables::materialMaxNum);
    loot.specialBoxCashNum = kept["cash"].boolean() != nullptr && *kept["cash"].boolean();
    root.store.savePickedLoot({});
    root.countdowns.openSafeProgressUse();
    openSafeJewelMaterialGetProc(root, loot);
}

void returnFromSteal(GameRoot& root) {
    // Reading the route also resets it, so a later steal goes back to the list unless the hot
    // place sets it again.
    const StealRoute route = std::exchange(root.flags.isVaultGoNum, StealRoute::StealList);
    root.screens.menuProc(route == StealRoute::HotPlace ? ScreenId::HotPlace : ScreenId::StealList);
}

} // namespace game
