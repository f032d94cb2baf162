/*
 * Draws the workshop's machines from the record and the craft countdowns, and turns taps into
 * starting, buying out or collecting a craft. The state of a craft's timer decides both what a
 * machine shows and what its button does. Collecting changes the stock at once and then plays a
 * flight; until the flight reaches its "collected" state, drawMachine leaves that machine alone.
 * The glow of the town's switch depends on all machines together, so it is worked out again after
 * each start, collection or redraw.
 */
#include "mainmap/MachineRow.h"

#include "mainmap/InstantFinish.h"
#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

#include <algorithm>

namespace game {
namespace {

constexpr int machineCount = tables::jewelMachineMaxNum;
constexpr int mineralsOnBelt = 3;
constexpr float leftmostX = -2140;
constexpr float unfinishedOpacity = 0.5F;
constexpr platform::Colour lockedTint{104, 96, 120};
constexpr std::string_view complete = "Complete";

/// The label under which the layout keeps what a machine shows in that state.
std::string_view labelOf(const ProgressTimer& craft) {
    // Idle is tested first, so a craft that is neither idle nor running counts as finished.
    if (craft.idle()) {
        return "idle";
    }
    return craft.running() ? "crafting" : "finished";
}

template <typename Test>
bool anyMachine(Test test) {
    for (int kind = 1; kind <= machineCount; ++kind) {
        if (test(kind)) {
            return true;
        }
    }
    return false;
}

} // namespace

MachineRow::MachineRow(GameRoot& root, platform::Element& map, InstantFinish& instantFinish)
    : root_(root), map_(map), row_(map.at("mc_jewelmachineclip")), instantFinish_(instantFinish),
      list_(row_, leftmostX, 0, FlickList::OnPress::KeepGliding), townMessage_(map.at("mc_textmessage1")),
      workshopMessage_(map.at("mc_textmessage2")) {
    for (int kind = 1; kind <= machineCount; ++kind) {
        wire(kind);
    }
}

// The jewel can fly from the machine's icon or from the marker in the town, so both animations get
// the same ending.
void MachineRow::wire(int kind) {
    list_.onTap(part("btn_get", kind), [this, kind] { btnGetProc(kind); });
    list_.onTap(part("mc_upgrade", kind), [this, kind] { mcUpgradeProc(kind); });
    marker(kind).onOver([this, kind] { mcJeweldoneProc(kind); });
    for (platform::Element* animation : {&icon(kind), &marker(kind)}) {
        // The animation must stop before the redraw, because drawMachine returns early while the
        // icon or the marker still plays.
        animation->onState("collected", [this, kind, animation] {
            stopEffect(*animation);
            jewelmachineProcSet(kind);
        });
    }
}

void MachineRow::setScrollable(bool scrollable) {
    if (scrollable) {
        list_.arm();
    } else {
        list_.disarm();
    }
}

bool MachineRow::collectingAtMachine() const {
    return anyMachine([this](int kind) { return icon(kind).playing(); });
}

bool MachineRow::isMainBtnNum() const {
    return anyMachine([this](int kind) { return marker(kind).playing(); });
}

// Holding exactly the minerals of one craft is enough: with a need of 5, a stock of 5 starts and a
// stock of 4 does not.
bool MachineRow::canStart(int kind) const {
    return root_.record.unlocked(kind) && root_.countdowns.craft(kind).idle() &&
           root_.record.quorvelGameGemHoldInfo[kind] >= tables::kinds[kind].mineralsPerCraft;
}

// Once idle and running are ruled out, the craft is finished. A full vault leaves the jewel in the
// machine, where a later tap can still collect it.
void MachineRow::btnGetProc(int kind) {
    const ProgressTimer& craft = root_.countdowns.craft(kind);
    if (craft.idle()) {
        startCraft(kind);
    } else if (craft.running()) {
        root_.sound.gameEffectSound(Effect::Press);
        instantFinish_.open(kind);
    } else if (root_.record.jewelRoom() == 0) {
        workshopMessage_.show(root_.say(texts::jewelVaultFull));
    } else {
        collect(kind, icon(kind));
    }
}

void MachineRow::mcJeweldoneProc(int kind) {
    // The jewel is taken when its flight begins, so touching the marker again during the flight
    // finds the machine idle and credits nothing.
    if (!root_.countdowns.craft(kind).finished()) {
        return;
    }
    if (root_.record.jewelRoom() == 0) {
        // The marker gives its jewel only at the town's height, 0, so a finger that passes over it
        // while the map is away from there collects nothing.
        townMessage_.show(root_.say(texts::jewelVaultFull));
    } else if (map_.y() == 0) {
        collect(kind, marker(kind));
    }
}

void MachineRow::mcUpgradeProc(int kind) {
    root_.sound.gameEffectSound(Effect::Press);
    root_.flags.jewelMachineUpgradeNum = kind;
    root_.popups.messageMCOpen(PopupKind::JewelMachineUpgrade);
}

void MachineRow::startCraft(int kind) {
    // The machine is already idle while its jewel still flies. Without the second test a new craft
    // could begin that drawMachine would not show until the flight ends.
    if (!canStart(kind) || collecting(kind)) {
        return;
    }
    root_.sound.gameEffectSound(Effect::CraftStart);
    root_.holdings.gameGemMinusProc(kind, tables::kinds[kind].mineralsPerCraft);
    root_.countdowns.jewelWorkProgressUse(kind);
    jewelmachineProcSet(kind);
}

// The caller must have found room in the vault. The jewel is credited before the animation starts,
// so the stock does not depend on the flight reaching its end. Only the switch is redrawn here.
void MachineRow::collect(int kind, platform::Element& animation) {
    root_.sound.gameEffectSound(Effect::JewelCollect);
    takeCraftedJewel(root_, kind);
    animation.gotoAndPlay("collect");
    jewelmachinePossibleSet();
}

void MachineRow::jewelmachineInitSet() {
    for (int kind = 1; kind <= machineCount; ++kind) {
        drawMachine(kind);
    }
    jewelmachinePossibleSet();
}

void MachineRow::jewelmachineProcSet(int kind) {
    drawMachine(kind);
    jewelmachinePossibleSet();
}

void MachineRow::drawMachine(int kind) {
    // The end of the jewel's flight draws the machine.
    if (collecting(kind)) {
        return;
    }
    const bool unlocked = root_.record.unlocked(kind);
    const bool crafting = root_.countdowns.craft(kind).running();
    part("txt_name", kind).setText(root_.say(tables::kinds[kind].name));
    part("mc_lock", kind).gotoAndStop(unlocked ? "open" : "locked");

    platform::Element& machine = part("mc_jewelmachine", kind);
    machine.setTint(unlocked ? platform::Colour{} : lockedTint);
    setEffect(machine, crafting);
    for (int place = 1; place <= mineralsOnBelt; ++place) {
        // Frame 1 stands for a belt at rest, so kind 3 shows frame 4 while it is being crafted.
        machine.at("mc_gem", place).gotoAndStop(crafting ? kind + 1 : 1);
    }
    drawJewel(kind);
    drawControls(kind);
}

void MachineRow::drawJewel(int kind) {
    const ProgressTimer& craft = root_.countdowns.craft(kind);
    icon(kind).setVisible(root_.record.unlocked(kind));
    icon(kind).setOpacity(craft.finished() ? 1 : unfinishedOpacity);
    icon(kind).gotoAndStop(labelOf(craft));
    marker(kind).setVisible(craft.finished());
}

void MachineRow::drawControls(int kind) {
    const PlayerRecord& record = root_.record;
    const ProgressTimer& craft = root_.countdowns.craft(kind);

    platform::Element& button = part("btn_get", kind);
    // An idle machine that is locked or short of minerals shows no button at all.
    button.setVisible(!craft.idle() || canStart(kind));
    button.gotoAndStop(labelOf(craft));

    platform::Element& upgrade = part("mc_upgrade", kind);
    upgrade.setVisible(record.unlocked(kind));
    upgrade.gotoAndStop(record.quorvelGameCraftInfo[kind]);

    platform::Element& minerals = part("mc_needmaterial", kind);
    minerals.setVisible(record.unlocked(kind) && craft.idle());
    // The frame is the held amount plus one, capped at the need: with a need of 5, holding 0 gives
    // frame 1, 3 gives frame 4 and 9 gives frame 6.
    minerals.gotoAndStop(std::min(record.quorvelGameGemHoldInfo[kind], tables::kinds[kind].mineralsPerCraft) + 1);
    setEffect(minerals.at("mc_effect"), canStart(kind));

    // An upgrade during a craft can leave more time to run than a whole craft now takes.
    const float left = static_cast<float>(craft.count()) / static_cast<float>(record.jewelCraftMaxTimeNum(kind));
    platform::Element& timer = part("mc_crafttimer", kind);
    timer.setVisible(!craft.idle());
    timer.at("txt_time").setText(craft.finished() ? std::string(complete) : craft.text());
    // The bar grows as the time runs out: 30 left of 120 gives 0.75. With 150 left of 120 the
    // result would be -0.25, which is raised to 0 so that the bar is not mirrored.
    timer.at("mc_bar").setScaleX(std::max(0.0F, 1 - left));
}

void MachineRow::jewelmachinePossibleSet() {
    // During the tutorial the switch stays plain even when a machine could start.
    const bool glows = !root_.flags.isTutorialModeNum && anyMachine([this](int kind) { return canStart(kind); });
    map_.at("btn_switch1").gotoAndStop(glows ? "glowing" : "plain");
}

} // namespace game
