#include "vault/StealListScreen.h"

#include "root/GameRoot.h"

namespace game {

StealListScreen::StealListScreen(GameRoot& owner) : Screen(owner, "steal-list-screen") {}

void StealListScreen::open() {}

} // namespace game
