/*
 * Asks its question in the player's language; no only dismisses the popup, while yes plays the
 * closing sound, dismisses the popup and then has the mining screen quit the run.
 */
#include "root/popups/QuitMiningPopup.h"

#include "mainmap/MiningScreen.h"
#include "root/GameRoot.h"

namespace game {
namespace {

constexpr Text question{"채굴을 중지하고 나가시겠어요?", "Would you like to stop mining and go out?"};

} // namespace

QuitMiningPopup::QuitMiningPopup(GameRoot& owner, platform::Element& messageMC)
    : Popup(owner, messageMC, PopupKind::GameOut) {
    view.at("btn_no6").onTap(dismissing());
    view.at("btn_yes6").onTap([this] {
        root.sound.gameEffectSound(Effect::Close);
        dismiss();
        root.screens.mining().quitRun();
    });
}

void QuitMiningPopup::enter() {
    view.at("txt_exp6").setText(root.say(question));
}

} // namespace game
