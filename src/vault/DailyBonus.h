#pragma once

#include "economy/Cost.h"

namespace game {

class GameRoot;

/// What the vault pays once a day.
struct DailyBonus {
    Amount dailyBonusExpNum = 0;
    Amount dailyBonusGoldNum = 0;
};

/// Pays the bonus on the jewels held when play began, and marks it as given for today.
DailyBonus vaultDailyBonusSet(GameRoot& root);

} // namespace game
