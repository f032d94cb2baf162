/*
 * Leads the popup through its pages: open remembers the page and plays the opening state, and
 * showPage switches to that page and fills it once the effect ends. From the ready page btnGo
 * starts the run; from the result page each way out goes through leaveResult.
 */
#include "mainmap/mining/RunPopup.h"

#include "mainmap/MiningScreen.h"
#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

namespace game {

RunPopup::RunPopup(GameRoot& root, platform::Element& popup, platform::Element& miner, const MiningRun& run)
    : root_(root), popup_(popup), miner_(miner), run_(run),
      offers_(root, popup.at("mc_minereadyitemclip"), ItemGroup::Mine), result_(root, popup) {
    onPoppedIn(popup_.at("mc_popupeffect"), [this] { showPage(); });
    popup_.at("btn_go").onPress([this] { btnGo(); });
    popup_.at("btn_x").onTap([this] {
        root_.sound.gameEffectSound(Effect::Close);
        back();
    });

    // Without a level the map keeps the one it has. The level is set before leaveResult because
    // that call ends in the change of screen.
    const auto leaving = [this](ScreenId goal, std::optional<MapLevel> level = {}) {
        return [this, goal, level] {
            root_.sound.gameEffectSound(Effect::Press);
            root_.flags.gameMainNum = level.value_or(root_.flags.gameMainNum);
            leaveResult(goal);
        };
    };
    popup_.at("btn_main").onPress(leaving(ScreenId::MainMap));
    popup_.at("btn_craftgo").onTap(leaving(ScreenId::MainMap, MapLevel::Machines));
    popup_.at("btn_minego").onTap(leaving(ScreenId::MineAreas));
}

void RunPopup::open(State page) {
    popUpFrame_ = page;
    show(State::Opening);
}

void RunPopup::show(State state) {
    popup_.gotoAndStop(static_cast<int>(state));
    miner_.setVisible(state == State::Closed);
    root_.screens.popupsChanged();
}

void RunPopup::showPage() {
    show(popUpFrame_);
    if (popUpFrame_ == State::Result) {
        // The run is credited here, so the result page must be opened once for each run.
        result_.mineResultSet(run_);
        return;
    }
    popup_.at("mc_area").gotoAndStop(root_.flags.miningNum);
    mineItemInfoSet();
}

void RunPopup::btnGo() {
    root_.sound.gameEffectSound(Effect::Press);
    root_.countdowns.mineProgressUse(root_.flags.miningNum);
    close();
    root_.screens.mining().gameInitSet();
    root_.sound.gameBgSoundPlay(Track::MiningRun);
}

void RunPopup::back() {
    // While the popup is closed or opening, Back does nothing here. Leaving the ready page does
    // not touch the countdown.
    if (state() == State::Ready) {
        root_.screens.menuProc(ScreenId::MineAreas);
    } else if (state() == State::Result) {
        leaveResult(ScreenId::MineAreas);
    }
}

void RunPopup::leaveResult(ScreenId goal) {
    root_.countdowns.mineProgressUse(root_.flags.miningNum);
    root_.screens.menuProc(goal);
}

} // namespace game
