#pragma once

#include "support/Player.h"

namespace support {

/// Starts the game and goes down to the machines; then forgets the sounds.
inline void startInWorkshop(Player& player) {
    player.start();
    player.tap("btn_switch1");
    player.frames(10);
    player.sounds();
}

inline int jewelsCrafted(Player& player) {
    return std::stoi(player.record().entry("achievementProgressInfoArray", 1));
}

} // namespace support
