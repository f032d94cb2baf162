#include "vault/VaultScreen.h"

#include "root/GameRoot.h"

namespace game {

VaultScreen::VaultScreen(GameRoot& owner) : Screen(owner, "vault-screen") {}

void VaultScreen::open() {}

} // namespace game
