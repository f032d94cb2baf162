/*
 * Runs the title as one animated clip whose states set off the steps of the start. `go` plays it
 * from its "go" state, handlers on later states draw the event button, and the last state hands
 * over to `startUp` and puts the clip back to idle. A refused load leaves this path: `showRefusal`
 * swaps the loading sign for a panel whose buttons lead back into `startUp`.
 */
#include "root/TitleScreen.h"

#include "root/GameRoot.h"
#include "root/Tips.h"

#include <utility>

namespace game {
namespace {

constexpr int idleState = 1;
constexpr int waitingState = 24;

} // namespace

TitleScreen::TitleScreen(GameRoot& owner) : View(owner, "title-screen") {
    clip().onState("go", [this] {
        root.sound.gameEffectSound(Effect::TitleStart);
        at("txt_titlegametip").setText(randomTip(root));
    });
    clip().onState(waitingState, [this] { at("btn_event").setVisible(root.news.isGameEventNum); });
    // Once the clip is back at `idleState`, `begun` answers false again.
    clip().onState(clip().stateCount(), [this] {
        root.startUp.goFrame();
        clip().gotoAndStop(idleState);
        at("mc_curtain").setVisible(true);
    });

    onWaitingTap("btn_start", [this] { clip().gotoAndPlay("start"); });
    onWaitingTap("btn_event", [this] { root.popups.messageMCOpen(PopupKind::Event); });
    onRefusalTap("btn_retry", [this] { root.startUp.userIDCheck(); });
    onRefusalTap("btn_newaccount", [this] { root.startUp.introMCOpen(); });
}

void TitleScreen::go() {
    clip().gotoAndPlay("go");
}

bool TitleScreen::begun() const {
    return clip().state() != idleState;
}

void TitleScreen::showRefusal(bool refused) {
    at("mc_refusal").setVisible(refused);
    at("mc_loading").setVisible(!refused);
}

void TitleScreen::onWaitingTap(std::string_view button, platform::Element::Handler action) {
    at(button).onTap([this, action = std::move(action)] {
        // The handler stays wired throughout, so the state is tested at the tap: at state 23 or 25
        // nothing sounds or happens.
        if (clip().state() == waitingState) {
            root.sound.gameEffectSound(Effect::Press);
            action();
        }
    });
}

void TitleScreen::onRefusalTap(std::string_view button, platform::Element::Handler action) {
    at("mc_refusal").at(button).onTap([this, action = std::move(action)] {
        root.sound.gameEffectSound(Effect::Press);
        showRefusal(false);
        action();
    });
}

} // namespace game
