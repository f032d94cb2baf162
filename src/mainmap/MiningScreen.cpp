#include "mainmap/MiningScreen.h"

#include "root/GameRoot.h"

namespace game {

MiningScreen::MiningScreen(GameRoot& owner) : Screen(owner, "mining-screen") {}

void MiningScreen::open() {}

} // namespace game
