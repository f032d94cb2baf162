/*
 * Sells goods in two steps: a PopUp call remembers the choice and opens the question, and the
 * matching Proc call reads that choice back, pays, hands over the goods and counts the
 * achievement. Both steps go through covers, which raises the shortage notice itself, so a caller
 * simply stops on false.
 */
#include "economy/Purchases.h"

#include "root/GameRoot.h"
#include "root/Screen.h"

namespace game {
namespace {

// Any screen other than the two named counts as the shop, so a further seller that is to be told
// apart needs its own case.
Origin originOf(ScreenId seller) {
    switch (seller) {
    case ScreenId::Mining: return Origin::MiningReady;
    case ScreenId::StealList: return Origin::StealList;
    default: return Origin::Shop;
    }
}

} // namespace

bool Purchases::covers(Currency currency, int price) const {
    const bool inCash = currency == Currency::Cash;
    if (root_.wallet.canAfford(inCash ? Cost{.cash = price} : Cost{.gold = price})) {
        return true;
    }
    const Origin origin = originOf(root_.screens.gameMenuNum());
    if (inCash) {
        root_.popups.raiseCashShortage(origin);
    } else {
        root_.popups.raiseGoldShortage(origin);
    }
    return false;
}

void Purchases::gameItemBuyPopUp(tables::ItemId id) {
    // Stored before the test, so item() names the last item asked about even when the shortage
    // notice came up instead of the question.
    item_ = id;
    if (covers(tables::item(id).currency, tables::item(id).price)) {
        root_.popups.messageMCOpen(PopupKind::GameItemBuy);
    }
}

void Purchases::gameItemBuyProc() {
    const tables::Item& goods = tables::item(item_);
    // Tested again, because the balance or the promised amounts can have changed while the
    // question stood open.
    if (!covers(goods.currency, goods.price)) {
        return;
    }
    root_.popups.turnInto(PopupKind::GameItemBuying);
    if (goods.currency == Currency::Cash) {
        root_.wallet.gameCashMinusProc(goods.price);
    } else {
        root_.wallet.gameGoldMinusProc(goods.price);
    }
    grant(goods.pieces);
    root_.achievements.achievementNumPlus(Achievement::ItemsBought, 1);
    root_.popups.turnInto(PopupKind::GameItemBuyDone);
}

void Purchases::grant(int pieces) const {
    switch (item_.group) {
    // A special item takes no count, so pieces has no effect on this group.
    case ItemGroup::Special: root_.holdings.specialItemPlusProc(SpecialItem{item_.number}); break;
    case ItemGroup::Mine: root_.holdings.mineItemPlusProc(MineItem{item_.number}, pieces); break;
    case ItemGroup::Vault: root_.holdings.vaultItemPlusProc(VaultItem{item_.number}, pieces); break;
    }
}

void Purchases::gameGoldBuyPopUp(int package) {
    gameGoldBuyNo_ = package;
    if (covers(Currency::Cash, tables::shopGoldPackages[package].cashPrice)) {
        root_.popups.messageMCOpen(PopupKind::GameGoldBuy);
    }
}

void Purchases::gameGoldBuyProc() {
    const tables::GoldPackage& package = tables::shopGoldPackages[gameGoldBuyNo_];
    if (!covers(Currency::Cash, package.cashPrice)) {
        return;
    }
    root_.popups.turnInto(PopupKind::GameGoldBuying);
    // The Cash spent and the Gold gained are two separate changes, each passed to the saves by its
    // own wallet call.
    root_.wallet.gameCashMinusProc(package.cashPrice);
    root_.wallet.gameGoldPlusProc(package.gold);
    root_.achievements.achievementNumPlus(Achievement::GoldBought, 1);
    root_.popups.turnInto(PopupKind::GameGoldBuyDone);
}

void Purchases::gameItemBuyDone() const {
    root_.screens.fullScreen().purchaseEnded();
}

} // namespace game
