/*
 * Leads from the town's buildings to their screens and marks what is ready there with effects and
 * badges. A press stores the choice and plays the button's animation; when that reaches its "call"
 * state, btnMenuMove opens the chosen screen. While a choice stands, ended cooldowns start no new
 * effects.
 */
#include "mainmap/TownMenu.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <array>

namespace game {
namespace {

// The value of each screen is also the number of its button on the map.
constexpr std::array buildings{ScreenId::MineAreas, ScreenId::Vault,    ScreenId::StealList,
                               ScreenId::SaleStand, ScreenId::BuyList,  ScreenId::Missions,
                               ScreenId::Shop,      ScreenId::HotPlace, ScreenId::Costumes};

/// The two buildings that have a cooldown, each lifted by a pass.
constexpr std::array passes{Pass::Mining, Pass::Steal};

constexpr ScreenId buildingOf(Pass pass) {
    // Whatever is not Mining maps to the steal list, so a further entry in passes would need its
    // own case here.
    return pass == Pass::Mining ? ScreenId::MineAreas : ScreenId::StealList;
}

} // namespace

TownMenu::TownMenu(GameRoot& root, platform::Element& map, std::function<bool()> mayLeave)
    : root_(root), map_(map), mayLeave_(std::move(mayLeave)) {
    for (const ScreenId screen : buildings) {
        button(screen).onPress([this, screen] { btnMenuProc(screen); });
        button(screen).onState("call", [this] { btnMenuMove(); });
    }
}

platform::Element& TownMenu::button(ScreenId screen) const {
    return map_.at("btn_menu", static_cast<int>(screen));
}

void TownMenu::open() {
    mainCharInfoSet();
    // In the tutorial only the character is dressed; badges, effects and the daily bonus stay as
    // they are.
    if (root_.flags.isTutorialModeNum) {
        return;
    }

    showPasses();
    // Effects left from an earlier visit are stopped first, so that only what is ready now calls.
    attentionEffectsStop();
    if (someAreaIsReady()) {
        callForAttention(Pass::Mining);
    }
    if (root_.countdowns.stealCooldown().finished()) {
        callForAttention(Pass::Steal);
    }

    platform::Element& dailyBonus = button(ScreenId::Vault).at("mc_dailybonusview");
    dailyBonus.setVisible(!root_.store.isDailyBonusNum);
    setEffect(dailyBonus, dailyBonus.visible());
}

void TownMenu::waitEnded(Wait wait) {
    if (wait == Wait::OneDayPass) {
        // The end of a pass changes the badges only. The effects wait for a cooldown to end or for
        // the next opening.
        showPasses();
    } else if (wait == Wait::MineCooldown && !chosen()) {
        callForAttention(Pass::Mining);
    } else if (wait == Wait::StealCooldown && !chosen()) {
        callForAttention(Pass::Steal);
    }
}

void TownMenu::attentionEffectsStop() {
    for (const Pass pass : passes) {
        stopEffect(button(buildingOf(pass)).at("mc_effect"));
    }
}

void TownMenu::attentionEffectsPlay() {
    for (const Pass pass : passes) {
        callForAttention(pass);
    }
}

void TownMenu::btnMenuProc(ScreenId screen) {
    // The button must be at rest as well, so that pressing it again does not restart its
    // animation.
    if (!mayLeave_() || !isResting(button(screen))) {
        return;
    }
    root_.sound.gameEffectSound(Effect::MenuButton);
    tempGameMenuNum_ = screen;
    // The other effects are stilled so that only the chosen button moves.
    attentionEffectsStop();
    stopEffect(button(ScreenId::Vault).at("mc_dailybonusview"));
    playEffect(button(screen));
}

void TownMenu::btnMenuMove() {
    // Both flags must be set before menuProc, so that the screen finds them when it opens.
    if (tempGameMenuNum_ == ScreenId::SaleStand) {
        root_.flags.isJewelSaleWhoNum = Whose::Own;
    } else if (tempGameMenuNum_ == ScreenId::Missions) {
        root_.flags.isMissionWhoNum = Whose::Own;
    }
    if (chosen()) {
        root_.screens.menuProc(tempGameMenuNum_);
    }
}

void TownMenu::mainCharInfoSet() {
    dress(button(ScreenId::Costumes), root_.record.cap(), root_.record.glasses());
}

void TownMenu::showPasses() {
    for (const Pass pass : passes) {
        platform::Element& badge = button(buildingOf(pass)).at("mc_onedaypass", static_cast<int>(pass));
        badge.setVisible(root_.countdowns.pass(pass).running());
    }
}

bool TownMenu::someAreaIsReady() const {
    for (int area = 1; area <= tables::jewelMachineMaxNum; ++area) {
        // One unlocked area whose cooldown has finished is enough to make the mine's button call.
        if (root_.record.unlocked(area) && root_.countdowns.mineCooldown(area).finished()) {
            return true;
        }
    }
    return false;
}

void TownMenu::callForAttention(Pass pass) {
    // While a pass runs the building has no cooldown to wait for, so its button does not call.
    if (!root_.countdowns.pass(pass).running()) {
        setEffect(button(buildingOf(pass)).at("mc_effect"), true);
    }
}

} // namespace game
