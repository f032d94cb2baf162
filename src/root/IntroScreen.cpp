#include "root/IntroScreen.h"

#include "root/GameRoot.h"

namespace game {

IntroScreen::IntroScreen(GameRoot& owner) : View(owner, "intro-screen") {}

void IntroScreen::open() {}

} // namespace game
