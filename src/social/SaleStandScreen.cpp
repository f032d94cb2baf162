#include "social/SaleStandScreen.h"

#include "root/GameRoot.h"

namespace game {

SaleStandScreen::SaleStandScreen(GameRoot& owner) : Screen(owner, "sale-stand-screen") {}

void SaleStandScreen::open() {}

} // namespace game
