#include "economy/ShopScreen.h"

#include "root/GameRoot.h"

namespace game {

ShopScreen::ShopScreen(GameRoot& owner) : Screen(owner, "shop-screen") {}

void ShopScreen::open() {}

} // namespace game
