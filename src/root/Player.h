#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The public number by which the server names a player; 0 names nobody.
using UserNum = std::int64_t;

/// Somebody who plays the game.
struct Player {
    UserNum uid = 0;
    std::string nick;
};

} // namespace game
