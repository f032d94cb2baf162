#include "vault/PasswordScreen.h"

#include "root/GameRoot.h"

namespace game {

PasswordScreen::PasswordScreen(GameRoot& owner) : Screen(owner, "password-screen") {}

void PasswordScreen::open() {}

} // namespace game
