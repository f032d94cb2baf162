#include "economy/CostumeScreen.h"

#include "root/GameRoot.h"

namespace game {

CostumeScreen::CostumeScreen(GameRoot& owner) : Screen(owner, "costume-screen") {}

void CostumeScreen::open() {}

} // namespace game
