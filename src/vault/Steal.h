#pragma once

#include <vector>

// The steps of a steal that lie between its three screens.
namespace game {

class GameRoot;

enum class StealStart { Go, OpenNow };

/// What a thief has picked in a cracked vault.
struct Loot {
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
/// Goes back to the steal-target list, or to the hot place when the steal began there.
void returnFromSteal(GameRoot& root);

} // namespace game
