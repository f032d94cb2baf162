#pragma once

#include "economy/Cost.h"

#include <vector>

namespace game {

class GameRoot;

/// Experience, the levels that it earns and their rewards.
class Experience {
public:
    explicit Experience(GameRoot& root) : root_(root) {}

    /// Does nothing at the top level. The level follows when the server has confirmed the gain.
    void gameExpPlusProc(Amount exp);
    /// A level save was confirmed: a gain raises the level by one at most, and opens the level-up popup.
    void gameExpProc();
    /// Pays the reward of every level reached and not paid yet, so calling it again pays nothing.
    void payLevelRewards();

private:
    void levelUpPlusProc();

    GameRoot& root_;
    /// A gain waits for its answer.
    bool isExpPlusNum_ = false;
    std::vector<int> unpaidLevels_;
};

} // namespace game
