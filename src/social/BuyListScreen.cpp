#include "social/BuyListScreen.h"

#include "root/GameRoot.h"

namespace game {

BuyListScreen::BuyListScreen(GameRoot& owner) : Screen(owner, "buy-list-screen") {}

void BuyListScreen::open() {}

} // namespace game
