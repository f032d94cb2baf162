/*
 * Asks before a purchase and shows a receipt after it, for items and for Gold packages. The
 * question and the receipt both read the choice from `root.purchases`, so it must be set before
 * the question shows and still stand when the receipt is drawn. `showItem` and `showPackage` serve
 * both, told apart by the suffix of the elements' names.
 */
#include "root/popups/PurchasePopups.h"

#include "root/GameRoot.h"

namespace game {
namespace {

/// The numbers in which the names of each popup's elements end.
enum Suffix { ItemBuy = 4, ItemBought, GoldBuy = 8, GoldBought };

void showItem(const GameRoot& root, const platform::Element& view, Suffix suffix) {
    const tables::ItemId id = root.purchases.item();
    // Special items have no number of pieces to show, so their counter is hidden and its text
    // emptied.
    const bool counted = id.group != ItemGroup::Special;
    // The suffix completes the name: `ItemBuy` is 4 and gives "mc_itemdp4", while `ItemBought`
    // follows it as 5 and gives "mc_itemdp5".
    view.at("mc_itemdp", suffix).gotoAndStop(tables::shopRow(id));
    view.at("txt_name", suffix).setText(root.say(tables::item(id).name));
    view.at("mc_itemfloor", suffix).setVisible(counted);
    view.at("mc_numclip", suffix).setVisible(counted);
    view.at("txt_num", suffix).setText(counted ? std::to_string(tables::item(id).pieces) : "");
}

void showPackage(const GameRoot& root, const platform::Element& view, Suffix suffix) {
    const int package = root.purchases.gameGoldBuyNo();
    view.at("mc_itemdp", suffix).gotoAndStop(package);
    view.at("txt_name", suffix).setText(tables::shopGoldPackages[package].name);
}

} // namespace

ItemBuyPopup::ItemBuyPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::GameItemBuy) {
    view.at("btn_no4").onTap(dismissing());
    view.at("btn_yes4").onTap([this] {
        root.sound.gameEffectSound(Effect::Close);
        // Yes does not close the popup itself; what follows is left to `root.purchases`.
        root.purchases.gameItemBuyProc();
    });
}

void ItemBuyPopup::enter() {
    const tables::Item& item = tables::item(root.purchases.item());
    showItem(root, view, ItemBuy);
    view.at("mc_paytype4").gotoAndStop(static_cast<int>(item.currency));
    view.at("txt_gold4").setNumber(item.price);
    view.at("txt_exp4").setText(root.say(item.explanation));
}

GoldBuyPopup::GoldBuyPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::GameGoldBuy) {
    view.at("btn_no8").onPress(dismissing());
    view.at("btn_yes8").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        root.purchases.gameGoldBuyProc();
    });
}

void GoldBuyPopup::enter() {
    showPackage(root, view, GoldBuy);
    view.at("txt_cash8").setNumber(tables::shopGoldPackages[root.purchases.gameGoldBuyNo()].cashPrice);
}

// Both receipts end the purchase here and not in their buttons, so it is also ended when the
// receipt is replaced or closed with the Back key. Gold packages use the same call as items.
void ReceiptPopup::leave() {
    root.purchases.gameItemBuyDone();
}

ItemBoughtPopup::ItemBoughtPopup(GameRoot& owner, platform::Element& messageMC)
    : ReceiptPopup(owner, messageMC, PopupKind::GameItemBuyDone) {
    view.at("btn_yes5").onTap(dismissing());
}

void ItemBoughtPopup::enter() {
    showItem(root, view, ItemBought);
}

GoldBoughtPopup::GoldBoughtPopup(GameRoot& owner, platform::Element& messageMC)
    : ReceiptPopup(owner, messageMC, PopupKind::GameGoldBuyDone) {
    view.at("btn_yes9").onPress(dismissing());
}

void GoldBoughtPopup::enter() {
    showPackage(root, view, GoldBought);
}

} // namespace game
