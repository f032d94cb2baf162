#include "social/HotPlaceScreen.h"

#include "root/GameRoot.h"

namespace game {

HotPlaceScreen::HotPlaceScreen(GameRoot& owner) : Screen(owner, "hot-place-screen") {}

void HotPlaceScreen::open() {}

} // namespace game
