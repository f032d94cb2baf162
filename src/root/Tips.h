#pragma once

#include <string_view>

namespace game {

class GameRoot;

/// One of the game's tips in the player's language, for the title and the mine-area map.
std::string_view randomTip(const GameRoot& root);

} // namespace game
