#include "root/OptionsOverlay.h"

#include "root/GameRoot.h"

namespace game {

OptionsOverlay::OptionsOverlay(GameRoot& owner) : Screen(owner, "options-overlay") {}

void OptionsOverlay::open() {}

} // namespace game
