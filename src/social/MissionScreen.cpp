#include "social/MissionScreen.h"

#include "root/GameRoot.h"

namespace game {

MissionScreen::MissionScreen(GameRoot& owner) : Screen(owner, "mission-screen") {}

void MissionScreen::open() {}

} // namespace game
