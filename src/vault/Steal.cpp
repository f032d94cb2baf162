#include "vault/Steal.h"

#include "root/GameRoot.h"
#include "server/StealRequests.h"

#include <utility>

namespace game {

void openSafeGoProc(GameRoot& root, StealStart start) {
    if (start == StealStart::OpenNow) {
        root.wallet.gameCashMinusProc(openNowCash);
    }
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
        zkQuorvelGameJewelStealLog(root, root.visit.selectJewelStealUser.uid, loot.userJevelGetNumArray.front());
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

void returnFromSteal(GameRoot& root) {
    const StealRoute route = std::exchange(root.flags.isVaultGoNum, StealRoute::StealList);
    root.screens.menuProc(route == StealRoute::HotPlace ? ScreenId::HotPlace : ScreenId::StealList);
}

} // namespace game
