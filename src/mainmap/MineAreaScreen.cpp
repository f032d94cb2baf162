#include "mainmap/MineAreaScreen.h"

#include "root/GameRoot.h"

namespace game {

MineAreaScreen::MineAreaScreen(GameRoot& owner) : Screen(owner, "mine-area-screen") {}

void MineAreaScreen::open() {}

} // namespace game
