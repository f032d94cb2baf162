/*
 * Plays the story in the player's language; its button closes the intro and then opens the account
 * screen.
 */
#include "root/IntroScreen.h"

#include "root/GameRoot.h"

namespace game {

IntroScreen::IntroScreen(GameRoot& owner) : View(owner, "intro-screen") {
    at("btn_next").onTap([this] {
        root.sound.gameEffectSound(Effect::Press);
        root.startUp.introMCClose();
        root.startUp.accountMCOpen();
    });
}

void IntroScreen::open() {
    at("mc_introtext").gotoAndPlay(root.store.korean() ? "ko" : "en");
}

} // namespace game
