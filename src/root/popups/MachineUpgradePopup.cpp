/*
 * Shows one crafting machine's present and next level, and upgrades it on request. The machine's
 * number lives in `root.flags` and not in the popup, so it must be set before `enter`.
 * `jewelMachineUpgradeSet` redraws everything from that number and the record, and it runs on
 * entering, on choosing another jewel and after saves.
 */
#include "root/popups/MachineUpgradePopup.h"

#include "mainmap/MainMapScreen.h"
#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr platform::Rect stripLimits{-758, 320, 1016, 0};
/// The strip opens with the machine's jewel at this place from the left, as far as its limits allow.
constexpr int centrePlace = 4;

/// The popup's two notices are Korean in every language.
std::string_view noRoomNotice(Piece piece) {
    return piece.isJewel() ? texts::jewelVaultFull.ko : "재료 금고가 가득찼습니다! 금고를 업그레이드 하세요~";
}

} // namespace

MachineUpgradePopup::MachineUpgradePopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::JewelMachineUpgrade), strip_(view.at("mc_jewelclip1")),
      list_(strip_, stripLimits),
      needs_(owner, view,
             {.rows = 4,
              .idStem = "1_",
              .effectStem = "mc_effect1_",
              .origin = Origin::MachineUpgrade,
              .noRoom = [this](Piece piece) { view.at("txt_textmessage1").setText(noRoomNotice(piece)); }}) {
    view.at("btn_x1").onPress(dismissing());
    view.at("btn_upgrade1").onPress([this] { btnUpgrade(); });
    for (int other = 1; other <= tables::jewelMachineMaxNum; ++other) {
        list_.onTap(strip_.at("mc_jewel", other), [this, other] { mcJewelProc(other); });
    }
}

int MachineUpgradePopup::machine() const {
    return root.flags.jewelMachineUpgradeNum;
}

void MachineUpgradePopup::enter() {
    const float beyondCentre = strip_.at("mc_jewel", machine()).x() - strip_.at("mc_jewel", centrePlace).x();
    // Machine 4 gives a distance of 0 and opens the strip at its right limit. A jewel further left
    // would push the strip beyond that limit and is held there, while one further right moves the
    // strip left by its distance from the fourth place, until the other limit stops it.
    strip_.setX(std::clamp(stripLimits.right() - beyondCentre, stripLimits.x, stripLimits.right()));
    jewelMachineUpgradeSet();
}

void MachineUpgradePopup::leave() {
    root.screens.mainMap().jewelmachineInitSet();
}

void MachineUpgradePopup::jewelMachineUpgradeSet() {
    const int level = root.record.quorvelGameCraftInfo[machine()];
    const bool atTop = level == tables::jewelMachineUpgradeMaxNum;
    // The cost is looked up by machine alone; the level is not passed.
    const Cost cost = tables::machineUpgradeCost(machine());

    view.at("txt_textmessage1").setText("");
    view.at("mc_machine1").gotoAndStop(machine());
    view.at("mc_jewel1").gotoAndStop(machine());
    showFigures("txt_", level);
    // At the top level this asks for a level that does not exist, which `showFigures` answers with
    // an empty column.
    showFigures("txt_next", level + 1);
    view.at("mc_next1").gotoAndStop(atTop ? "top" : "upgradable");
    view.at("txt_current1").setText(atTop ? "MAX" : "");

    const bool needsMet = needs_.show(atTop ? Needs{} : cost.needs);
    // `atTop` is tested on its own, so the button stays hidden at the top whatever the panel
    // answers for empty needs. A lack of Gold does not hide it; `btnUpgrade` deals with that.
    view.at("btn_upgrade1").setVisible(needsMet && !atTop);
    view.at("btn_upgrade1.txt_num").setNumber(cost.gold);
    view.at("mc_next1.mc_upgradeprice1.txt_price").setNumber(cost.gold);
    jewelMoveInitSet();
}

void MachineUpgradePopup::showFigures(std::string_view column, int level) {
    const bool exists = level <= tables::jewelMachineUpgradeMaxNum;
    const auto show = [&](std::string_view row, int figure) {
        // The two parts join into an element's name: "txt_" and "gold1" give "txt_gold1", and
        // "txt_next" gives "txt_nextgold1".
        view.at(std::string(column).append(row)).setText(exists ? std::to_string(figure) : "");
    };
    show("level1", level);
    // The tables are asked only for levels that exist; the 0 is never shown, because `show` writes
    // an empty text then.
    show("gold1", exists ? tables::jewelPrice(machine(), level) : 0);
    show("time1", exists ? tables::jewelCraftTime(machine(), level) : 0);
}

void MachineUpgradePopup::jewelMoveInitSet() {
    for (int other = 1; other <= tables::jewelMachineMaxNum; ++other) {
        platform::Element& jewel = strip_.at("mc_jewel", other);
        jewel.setVisible(root.record.unlocked(other));
        jewel.gotoAndStop(other == machine() ? "chosen" : "plain");
        jewel.at("txt_level").setNumber(root.record.quorvelGameCraftInfo[other]);
    }
}

void MachineUpgradePopup::mcJewelProc(int chosen) {
    if (chosen != machine()) {
        root.sound.gameEffectSound(Effect::Press);
        root.flags.jewelMachineUpgradeNum = chosen;
        jewelMachineUpgradeSet();
    }
}

void MachineUpgradePopup::btnUpgrade() {
    // Hidden before anything else, so that a second press cannot start another upgrade. The next
    // `jewelMachineUpgradeSet` decides whether it returns, and hiding it later could undo a redraw
    // made during the upgrade.
    view.at("btn_upgrade1").setVisible(false);
    root.sound.gameEffectSound(Effect::Press);
    // Only the Gold is checked here, as the button shows only while the other needs are met.
    if (!root.wallet.canAfford({.gold = tables::machineUpgradeCost(machine()).gold})) {
        root.popups.raiseGoldShortage(Origin::MachineUpgrade);
    } else if (root.upgrades.jewelMachineLevelPlusProc(machine())) {
        playEffect(view.at("mc_upgradeeffect1"));
        root.sound.gameEffectSound(Effect::Upgrade);
    }
}

} // namespace game
