#include "root/TitleScreen.h"

#include "root/GameRoot.h"

namespace game {

TitleScreen::TitleScreen(GameRoot& owner) : View(owner, "title-screen") {}

void TitleScreen::go() {
    begun_ = true;
    root.startUp.goFrame();
}

void TitleScreen::loadRefused() {}

} // namespace game
