#include "root/QuitConfirmation.h"

#include "platform/Shell.h"
#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

namespace game {
namespace {

constexpr int questionState = 2;

} // namespace

QuitConfirmation::QuitConfirmation(GameRoot& owner) : View(owner, "quit-confirmation") {
    onPoppedIn(at("mc_effect"), [this] { clip().gotoAndStop(questionState); });
    at("btn_yes").onTap([this] { root.device.shell.endApp(); });
    at("btn_no").onTap([this] { gameendMCClose(); });
}

void QuitConfirmation::gameendMCOpen() {
    root.screens.holder(Holder::Quit).attach(clip());
    // Only the first opening is played; later ones find the question as it was left.
    if (clip().state() != questionState && isResting(at("mc_effect"))) {
        playEffect(at("mc_effect"));
    }
    root.screens.popupsChanged();
}

void QuitConfirmation::gameendMCClose() {
    clip().detach();
    root.screens.popupsChanged();
}

} // namespace game
