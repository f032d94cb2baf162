/*
 * Runs the popup as a state machine whose state is the frame of its clip. open() notes the box and
 * plays an opening, whose end brings up the register or cancel page; a confirmed page passes to
 * Saving and then calls one of the two orders. The popup stays in Saving until its owner calls
 * close(), as back() does nothing there.
 */
#include "social/SalePopup.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "server/MarketRequests.h"

#include <string>

namespace game {
namespace {

constexpr std::string_view vaultIsFull = "금고가 가득찼습니다!";

} // namespace

SalePopup::SalePopup(GameRoot& root, platform::Element& clip, Orders orders)
    : root_(root), clip_(clip), orders_(std::move(orders)), registerPage_(root, clip) {
    onPoppedIn(clip.at("mc_saleeffect"), [this] { showRegisterPage(); });
    onPoppedIn(clip.at("mc_canceleffect"), [this] { cancelJewelSet(); });
    clip.at("btn_sale").onPress([this] { btnSale(); });
    clip.at("btn_jewelcancel").onPress([this] { btnJewelcancel(); });
    for (const char* name : {"btn_sx", "btn_cx"}) {
        clip.at(name).onPress([this] {
            root_.sound.gameEffectSound(Effect::Close);
            back();
        });
    }
}

void SalePopup::showRegisterPage() {
    goTo(State::Sale);
    // Has to follow goTo(), which leaves the page on each change of state and would undo an
    // enter() made before it.
    registerPage_.enter();
}

void SalePopup::back() {
    if (state() == State::Sale || state() == State::Cancel) {
        close();
    }
}

void SalePopup::goTo(State state) {
    registerPage_.leave();
    clip_.gotoAndStop(static_cast<int>(state));
    root_.screens.popupsChanged();
}

void SalePopup::open(State opening, int box) {
    root_.sound.gameEffectSound(Effect::Press);
    isJewelSaleNo_ = box;
    goTo(opening);
}

void SalePopup::cancelJewelSet() {
    const SaleSlot& slot = root_.visit.stand[isJewelSaleNo_];
    goTo(State::Cancel);
    clip_.at("mc_canceljewel").gotoAndStop(slot.typ);
    clip_.at("txt_cancelkind").setText(root_.say(tables::kinds[slot.typ].name));
    clip_.at("txt_cancelnum").setText("x" + std::to_string(slot.cnt));
    clip_.at("txt_cancelprice").setNumber(slot.price);
    clip_.at("btn_jewelcancel.txt_fee").setNumber(withdrawalFee.cash);
}

void SalePopup::btnSale() {
    if (registerPage_.hasChoice()) {
        root_.sound.gameEffectSound(Effect::SaleRegister);
        goTo(State::Saving);
        // goTo() has already left the page by now, so leave() must keep the offer for this read.
        orders_.sell(isJewelSaleNo_, registerPage_.offer());
    }
}

// Cash is checked before room, and an exact fit passes: 50 jewels go into a room of 50, 51 do not.
void SalePopup::btnJewelcancel() {
    if (!root_.wallet.canAfford(withdrawalFee)) {
        root_.popups.raiseCashShortage(Origin::SaleStand);
    } else if (root_.visit.stand[isJewelSaleNo_].cnt > root_.record.jewelRoom()) {
        clip_.at("txt_message").setText(vaultIsFull);
        clip_.at("mc_vaultfull").setVisible(true);
    } else {
        root_.sound.gameEffectSound(Effect::SaleWithdraw);
        goTo(State::Saving);
        orders_.withdraw(isJewelSaleNo_);
    }
}

} // namespace game
