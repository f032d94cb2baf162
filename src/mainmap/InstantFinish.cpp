/*
 * Lets the player pay Cash to end a running jewel craft. The popup passes from opening to open,
 * follows the craft's ticks while it stands, and on a press plays an effect whose last state takes
 * the payment and hands over the jewel. Every step works on the kind remembered by open().
 */
#include "mainmap/InstantFinish.h"

#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

namespace game {

// Books the jewel, removes its countdown and counts the achievement as one step, so that a
// finished craft cannot be collected twice. It tests nothing: the caller must have made sure that
// the vault has room.
void takeCraftedJewel(GameRoot& root, int kind) {
    root.holdings.gameJewelPlusProc(kind, 1);
    root.countdowns.jewelWorkProgressTimeDelete(kind);
    root.achievements.achievementNumPlus(Achievement::JewelsCrafted, 1);
}

InstantFinish::InstantFinish(GameRoot& root, platform::Element& popup, platform::Element::Handler finished)
    : root_(root), popup_(popup), finished_(std::move(finished)) {
    onPoppedIn(popup_.at("mc_popupeffect"), [this] { jewelViewSet(); });
    popup_.at("btn_x").onTap([this] {
        root_.sound.gameEffectSound(Effect::Close);
        close();
    });
    popup_.at("btn_right").onTap([this] { btnRight(); });
    platform::Element& effect = popup_.at("mc_effect");
    effect.onState(effect.stateCount(), [this] { getStart(); });
}

void InstantFinish::open(int kind) {
    jewelCraftRightCompleteNum_ = kind;
    popup_.gotoAndStop("opening");
}

// False while the popup is still opening, so ticks in that time leave it alone; jewelViewSet fills
// it afterwards.
bool InstantFinish::isOpen() const {
    return popup_.label() == "open";
}

void InstantFinish::close() {
    popup_.gotoAndStop("closed");
}

int InstantFinish::price() const {
    // Asked anew for every use, so the price shown, tested and charged is the one that holds at
    // that moment.
    return root_.countdowns.jewelCraftCompletePriceNum(jewelCraftRightCompleteNum_);
}

void InstantFinish::jewelViewSet() {
    // Must come first, as refresh returns at once unless the popup is open.
    popup_.gotoAndStop("open");
    popup_.at("mc_jewel").gotoAndStop(jewelCraftRightCompleteNum_);
    refresh();
}

void InstantFinish::refresh() {
    if (!isOpen()) {
        return;
    }
    const ProgressTimer& craft = root_.countdowns.craft(jewelCraftRightCompleteNum_);
    if (craft.running()) {
        popup_.at("txt_time").setText(craft.text());
        popup_.at("btn_right.txt_num").setNumber(price());
    } else {
        // With the craft no longer running there is nothing left to pay for.
        close();
    }
}

void InstantFinish::craftTicked(bool ended) {
    if (ended && isOpen()) {
        close();
    }
    // After a close this does nothing; otherwise it renews the time and the price.
    refresh();
}

void InstantFinish::btnRight() {
    // Room is tested before Cash, so a full vault brings its message and leaves the popup open,
    // while a lack of Cash closes it.
    if (root_.record.jewelRoom() == 0) {
        popup_.at("txt_message").setText(root_.say(texts::jewelVaultFull));
    } else if (!root_.wallet.canAfford({.cash = price()})) {
        root_.sound.gameEffectSound(Effect::Press);
        root_.popups.raiseCashShortage(Origin::None);
        close();
    } else {
        root_.sound.gameEffectSound(Effect::JewelCollect);
        // Both buttons go for the length of the effect, which keeps the player from pressing twice
        // or closing halfway. Nothing has been paid yet.
        popup_.at("btn_x").setVisible(false);
        popup_.at("btn_right").setVisible(false);
        playEffect(popup_.at("mc_effect"));
    }
}

void InstantFinish::getStart() {
    // The player can have gone up to the town during the effect, and filled the vault or spent the Cash there.
    if (root_.countdowns.craft(jewelCraftRightCompleteNum_).running() && root_.record.jewelRoom() > 0 &&
        root_.wallet.canAfford({.cash = price()})) {
        // Paid before the jewel is taken, because price() asks the countdowns about this craft and
        // takeCraftedJewel deletes its countdown.
        root_.wallet.gameCashMinusProc(price());
        takeCraftedJewel(root_, jewelCraftRightCompleteNum_);
        // Runs only after a completed purchase, with the jewel already in the holdings.
        finished_();
    }
    // Closes in either case; when a test has failed, neither Cash nor jewel has moved.
    close();
}

} // namespace game
