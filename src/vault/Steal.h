#pragma once

#include "platform/Json.h"
#include "root/Player.h"

#include <vector>

// The steps of a steal that lie between its three screens.
namespace game {

class GameRoot;

enum class StealStart { Go, OpenNow };

/// What a thief has picked in a cracked vault.
struct Loot {
    /// Whose vault it is.
    UserNum target = 0;
    /// Jewel kinds in the order taken; a kind may repeat.
    std::vector<int> userJevelGetNumArray;
    /// 0 for none.
    int specialBoxMaterialNum = 0;
    bool specialBoxCashNum = false;
};

/// What an attempt costs while the cooldown runs.
inline constexpr int openNowCash = 1;

/// Opens the password game on the selected target. Whether the player can pay is the caller's test.
void openSafeGoProc(GameRoot& root, StealStart start);
/// Credits the loot, room or no room. A double-loot item doubles all but the Cash, and is used up even on nothing.
void openSafeJewelMaterialGetProc(GameRoot& root, const Loot& loot);
/// Kept in the device's store from the first pick until the loot is credited.
void keepPickedLoot(GameRoot& root, const Loot& loot);
/// Credits loot that an app which ended in a cracked vault had picked, and starts the cooldown that leaving would
/// have started.
void creditLeftLoot(GameRoot& root);
/// Goes back to the steal-target list, or to the hot place when the steal began there.
void returnFromSteal(GameRoot& root);

} // namespace game
