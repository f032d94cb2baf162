/*
 * Tells the player that Cash or Gold ran short and leads on from there by
 * root.flags.isPrevMessage, which names the place that raised the notice. Dismissing turns the
 * popup back into the machine upgrade or closes it, and yes on the Gold notice opens the shop's
 * Gold tab. leave() resets the flag to None, so whatever depends on the origin has to read it
 * earlier.
 */
#include "root/popups/ShortagePopups.h"

#include "economy/ShopScreen.h"
#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text notEnoughCash{"Cash가 부족합니다.", "There is not enough Cash."};
constexpr Text notEnoughGold{"Gold가 부족합니다. 구매하러 이동하시겠어요?",
                             "There is not enough Gold. Would you like to go to charge?"};

} // namespace

void ShortagePopup::leave() {
    root.flags.isPrevMessage = Origin::None;
}

void ShortagePopup::dismiss() {
    if (root.flags.isPrevMessage == Origin::MachineUpgrade) {
        root.popups.turnInto(PopupKind::JewelMachineUpgrade);
    } else {
        root.popups.messageMCClose();
    }
}

CashShortagePopup::CashShortagePopup(GameRoot& owner, platform::Element& messageMC)
    : ShortagePopup(owner, messageMC, PopupKind::CashShortage) {
    view.at("btn_no2").onTap(dismissing());
}

void CashShortagePopup::enter() {
    view.at("txt_exp2").setText(root.say(notEnoughCash));
}

GoldShortagePopup::GoldShortagePopup(GameRoot& owner, platform::Element& messageMC)
    : ShortagePopup(owner, messageMC, PopupKind::GoldShortage) {
    view.at("btn_no3").onTap(dismissing());
    view.at("btn_yes3").onTap([this] { goToShop(); });
}

void GoldShortagePopup::enter() {
    view.at("txt_exp3").setText(root.say(notEnoughGold));
}

void GoldShortagePopup::goToShop() {
    // Copied before the popup closes, because leave() resets the flag and the comparisons below
    // would then match no origin.
    const Origin origin = root.flags.isPrevMessage;
    root.sound.gameEffectSound(Effect::Close);
    root.popups.messageMCClose();
    if (origin == Origin::Shop) {
        root.screens.shop().tabBtnProc(ShopTab::Gold);
        return;
    }
    // The shop leads back to these three, and otherwise to the main map.
    if (origin == Origin::MiningReady || origin == Origin::StealList || origin == Origin::SaleStand) {
        root.flags.isPrevMessage = origin;
    }
    root.flags.isShopMenuNum = ShopTab::Gold;
    root.screens.menuProc(ScreenId::Shop);
}

} // namespace game
