#pragma once

#include <functional>

namespace game {

class GameRoot;

/// Draws a new set of missions for the player and registers its five slots at once. `done` hears, when all five have
/// ended, whether the server took every one: a registration that fails is not sent again.
void missionCreateProc(GameRoot& root, std::function<void(bool allRegistered)> done = {});

} // namespace game
