/*
 * Shows the mine areas on a scrolling strip and leads from there into a run or to the unlocking of
 * the next area. mineAreaInitSet draws the whole screen from the record, while countdown ticks
 * refresh only the start buttons and the pass through showAreas. A tap on an open area leaves its
 * number in the flags for the mining screen. An unlock shows on the strip only after its save has
 * come back through saved.
 */
#include "mainmap/MineAreaScreen.h"

#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/Tips.h"
#include "root/widgets/PassPanel.h"
#include "root/widgets/Pieces.h"

#include <cmath>

namespace game {
namespace {

constexpr float lowestX = -1880;
constexpr float highestX = 15;
/// The share of the list's movement that the sky follows.
constexpr float skyShare = 0.25F;

// These are frame numbers of a tile: mineAreaInitSet sets them and a tap reads them back.
enum TileState { Locked = 1, Unlocked };

} // namespace

// The sky follows a quarter of the strip's way from its right end: at x 15 it stands at 0, and at
// x -1880 it stands at -1895 * 0.25 = -473.75, rounded to -474.
MineAreaScreen::MineAreaScreen(GameRoot& owner)
    : Screen(owner, "mine-area-screen"), strip_(at("mc_mineareaclip")), list_(strip_, lowestX, highestX),
      unlockPopup_(root, at("mc_mineunlockpupup"), [this] { mineAreaInitSet(); }),
      parallax_(root.device.stage.scheduler(),
                [this] { at("mc_sky").setX(std::round((strip_.x() - highestX) * skyShare)); }) {
    for (int area = 1; area <= tables::jewelMachineMaxNum; ++area) {
        list_.onTap(tile(area), [this, area] { mcMineareaProc(area); });
    }
    list_.onTap(strip_.at("btn_unlock"), [this] { btnUnlock(); });
    addPopupClose(at("mc_mineunlockpupup.btn_x"));
    setClose(at("btn_x2"));
    at("btn_x2").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
}

void MineAreaScreen::open() {
    root.adverts.bannerShow();
    mineAreaInitSet();
    parallax_.start();
}

void MineAreaScreen::close() {
    parallax_.stop();
    strip_.stopDrag();
    unlockPopup_.close();
}

void MineAreaScreen::back() {
    // Back leaves the screen when the popup is closed and closes the popup when it shows its page.
    // In its other states the key is ignored.
    if (unlockPopup_.state() == AreaUnlockPopup::State::Closed) {
        Screen::back();
    } else if (unlockPopup_.state() == AreaUnlockPopup::State::Page) {
        unlockPopup_.close();
    }
}

void MineAreaScreen::saved(const Saved& save) {
    if (save.request == protocol::Request::DataSave) {
        unlockPopup_.mineUnlockInfoSet();
    }
    if (save.took(Charge::MineAreaUnlock)) {
        unlockPopup_.unlockConfirmed();
        mineAreaInitSet();
        platform::Element& fanfare = strip_.at("mc_fanfare");
        // The fanfare is placed on the highest unlocked tile, so the record must already count the
        // new area at this point.
        fanfare.setPosition(tile(root.record.highestUnlockedKind()).position());
        playEffect(fanfare);
    }
}

void MineAreaScreen::countdownChanged(const CountdownTick& tick) {
    if (tick.wait == Wait::MineCooldown || tick.wait == Wait::OneDayPass) {
        showAreas();
    }
}

void MineAreaScreen::mineAreaInitSet() {
    dress(at("mc_char"), root.record.cap(), root.record.glasses());
    for (int area = 1; area <= tables::jewelMachineMaxNum; ++area) {
        tile(area).gotoAndStop(root.record.unlocked(area) ? Unlocked : Locked);
    }
    showAreas();
    mineUnlockBubbleView();
    at("txt_mineguide").setText(randomTip(root));
}

MineAreaScreen::Start MineAreaScreen::startOf(int area) const {
    // The pass is tested first because it outweighs a cooldown: with a pass running, a cooling
    // area starts without payment.
    if (root.countdowns.pass(Pass::Mining).running()) {
        return Start::Pass;
    }
    return root.countdowns.mineCooldown(area).running() ? Start::Cooling : Start::Ready;
}

void MineAreaScreen::showAreas() {
    // The upper bound relies on areas being unlocked in order, without gaps. Locked tiles are left
    // untouched.
    for (int area = 1; area <= root.record.highestUnlockedKind(); ++area) {
        const Start start = startOf(area);
        tile(area).at("btn_start").gotoAndStop(static_cast<int>(start));
        tile(area).at("txt_num").setText(start == Start::Cooling ? root.countdowns.mineCooldown(area).text() : "GO!");
    }
    showPass(root, at("mc_onedaypasstime1"), Pass::Mining);
}

void MineAreaScreen::mineUnlockBubbleView() {
    platform::Element& bubble = strip_.at("mc_unlockbubble");
    platform::Element& button = strip_.at("btn_unlock");
    // With 4 areas open the bubble offers area 5. With all 17 open, next is 18, for which there is
    // no tile, so the method must return before it looks up a position.
    const int next = root.record.highestUnlockedKind() + 1;
    bubble.setVisible(next <= tables::jewelMachineMaxNum);
    button.setVisible(bubble.visible());
    if (!bubble.visible()) {
        return;
    }

    const platform::Point place = tile(next).position();
    bubble.setPosition({place.x - 20, place.y - 80});
    button.setPosition({place.x - 16, place.y - 80});

    const Cost cost = tables::areaUnlockCost(next);
    bubble.at("mc_needlevel").gotoAndStop(tables::areaUnlockLevel(next));
    // The numbers are picked by frame label: a cost of 500 gold shows the frame "g500".
    bubble.at("mc_needgoldnum").gotoAndStop("g" + std::to_string(cost.gold));
    for (int row = 1; row <= cost.needs.size(); ++row) {
        const auto& [piece, count] = cost.needs[row];
        bubble.at("mc_needmaterial1_", row).gotoAndStop(piece.label());
        // The jewel's number has one place for the whole bubble, while the numbers of materials
        // have one for each row.
        if (piece.isJewel()) {
            bubble.at("mc_needjewelnum").gotoAndStop("j" + std::to_string(count));
        } else {
            bubble.at("mc_needmaterialnum_", row).gotoAndStop("n" + std::to_string(count));
        }
    }
}

void MineAreaScreen::mcMineareaProc(int area) {
    if (tile(area).state() == Locked) {
        return;
    }
    // A run in a cooling area costs 1 Cash. If the wallet cannot pay, the shortage popup is raised
    // and the player stays on this screen.
    if (startOf(area) == Start::Cooling) {
        if (!root.wallet.canAfford({.cash = 1})) {
            root.sound.gameEffectSound(Effect::Press);
            root.popups.raiseCashShortage(Origin::MineAreaMap);
            return;
        }
        root.wallet.gameCashMinusProc(1);
    }
    root.sound.gameEffectSound(Effect::ChooseArea);
    // The number must be set before the screen changes, because the mining screen reads it when it
    // opens.
    root.flags.miningNum = area;
    root.screens.menuProc(ScreenId::Mining);
}

void MineAreaScreen::btnUnlock() {
    root.sound.gameEffectSound(Effect::Press);
    // btn_unlock is hidden once the last area is open, so the number passed here stays within the
    // areas.
    unlockPopup_.open(root.record.highestUnlockedKind() + 1);
}

} // namespace game
