#include "root/AccountScreen.h"

#include "root/GameRoot.h"

namespace game {

AccountScreen::AccountScreen(GameRoot& owner) : View(owner, "account-screen") {}

void AccountScreen::open() {}

} // namespace game
