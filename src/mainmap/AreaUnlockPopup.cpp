/*
 * Leads the player through opening a mine area: the popup pops in, the page compares needs with
 * holdings, and the button plays an effect that opens the area partway through. The area is opened
 * in the record at that point, and the later confirmation closes the page. From the press on,
 * unlocking_ keeps refreshes away from the page until open() is called again.
 */
#include "mainmap/AreaUnlockPopup.h"

#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

namespace game {
namespace {

/// The state of the unlock effect at which the area opens.
constexpr int openingState = 22;

/// These two notices are Korean in every language.
std::string_view noRoomNotice(Piece piece) {
    return piece.isJewel() ? "금고가 가득찼습니다!" : texts::materialsFull;
}

} // namespace

AreaUnlockPopup::AreaUnlockPopup(GameRoot& root, platform::Element& popup, std::function<void()> areaOpened)
    : root_(root), popup_(popup), areaOpened_(std::move(areaOpened)),
      needs_(root, popup,
             {.rows = 4,
              .idStem = "1_",
              .effectStem = "mc_effect",
              .origin = Origin::MineAreaMap,
              .noRoom = [this](Piece piece) { popup_.at("txt_message").setText(noRoomNotice(piece)); }}) {
    onPoppedIn(popup_.at("mc_popupeffect"), [this] { showPage(); });
    popup_.at("btn_unlock").onTap([this] { btnUnlock(); });
    popup_.at("btn_x").onTap([this] {
        root_.sound.gameEffectSound(Effect::Close);
        close();
    });

    platform::Element& effect = popup_.at("mc_unlockeffect");
    effect.onState(openingState, [this] { openArea(); });
    // The confirmation closes the page. Should it be late or never come, the player need not wait for it.
    onEffectEnd(effect, [this] { popup_.at("btn_x").setVisible(true); });
}

void AreaUnlockPopup::open(int area) {
    // Set before the popup starts to open, because showPage reads it once the popup is in.
    area_ = area;
    unlocking_ = false;
    show(State::Opening);
}

void AreaUnlockPopup::show(State state) {
    popup_.gotoAndStop(static_cast<int>(state));
    root_.screens.popupsChanged();
}

void AreaUnlockPopup::showPage() {
    // Comes before the filling, since mineUnlockInfoSet does nothing in any other state.
    show(State::Page);
    popup_.at("mc_area").gotoAndStop(area_);
    mineUnlockInfoSet();
}

void AreaUnlockPopup::mineUnlockInfoSet() {
    // A refresh during the unlock would bring back the button that btnUnlock has hidden, and allow
    // a second press.
    if (state() != State::Page || unlocking_) {
        return;
    }
    const Cost cost = tables::areaUnlockCost(area_);
    const bool piecesMet = needs_.show(cost.needs);
    // Called on its own line rather than after an && so that level and Gold are shown even when
    // pieces are lacking.
    const bool restMet = showLevelAndGoldNeeds(root_, popup_, tables::areaUnlockLevel(area_), cost.gold);
    popup_.at("btn_unlock").setVisible(piecesMet && restMet);
    popup_.at("mc_guide").setVisible(!piecesMet || !restMet);
    popup_.at("txt_message").setText("");
}

void AreaUnlockPopup::btnUnlock() {
    unlocking_ = true;
    popup_.at("btn_x").setVisible(false);
    popup_.at("btn_unlock").setVisible(false);
    root_.sound.gameEffectSound(Effect::Upgrade);
    playEffect(popup_.at("mc_unlockeffect"));
}

void AreaUnlockPopup::openArea() {
    // The means are tested anew here, as they can have changed since the press. On refusal the
    // popup opens afresh, which clears unlocking_ and shows the current needs.
    if (root_.upgrades.mineAreaPlusProc(area_)) {
        popup_.at("mc_padlock").setVisible(false);
        areaOpened_();
    } else {
        open(area_);
    }
}

void AreaUnlockPopup::unlockConfirmed() {
    // unlocking_ is set from the press on, before the area is open, so the record is asked as
    // well. A call that comes before the effect has opened the area leaves the page as it is.
    if (unlocking_ && root_.record.unlocked(area_)) {
        close();
    }
}

} // namespace game
