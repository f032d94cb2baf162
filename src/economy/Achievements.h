#pragma once

#include "economy/ProgressTables.h"

namespace game {

class GameRoot;

/// Counts the progress of the achievements and claims their tiers.
class Achievements {
public:
    explicit Achievements(GameRoot& root) : root_(root) {}

    /// Progress has no cap; a count of 0 sends nothing.
    void achievementNumPlus(Achievement achievement, int count);

    /// 1 to 5, and 6 once all are claimed.
    int tier(Achievement achievement) const;
    int progress(Achievement achievement) const;
    bool claimable(Achievement achievement) const;
    /// Moves on to the next tier, keeping the progress beyond the goal; false when there is nothing to claim. The Gold
    /// comes when the server confirms a data save.
    bool achievementGetGoldProc(Achievement achievement);

private:
    int goal(Achievement achievement) const;

    GameRoot& root_;
};

} // namespace game
