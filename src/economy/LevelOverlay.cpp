#include "economy/LevelOverlay.h"

#include "root/GameRoot.h"

namespace game {

LevelOverlay::LevelOverlay(GameRoot& owner) : Screen(owner, "level-overlay") {}

void LevelOverlay::open() {}

} // namespace game
