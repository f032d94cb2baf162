#pragma once

#include "economy/Cost.h"

#include <vector>

namespace game {

class GameRoot;

/// Experience, the levels that it earns and their rewards. A gain that waits for its save and a reward not yet paid
/// are kept in the device's store, for the launch after a sudden end.
class Experience {
public:
    explicit Experience(GameRoot& root);

    /// Does nothing at the top level. The level follows when the server has confirmed the gain.
    void gameExpPlusProc(Amount exp);
    /// A level save was confirmed: a gain raises the level by one at most, and opens the level-up popup.
    void gameExpProc();
    /// Pays the reward of every level reached and not paid yet, so calling it again pays nothing.
    void payLevelRewards();

private:
    void levelUpPlusProc();
    void keep();

    GameRoot& root_;
    /// A gain waits for its answer.
    bool isExpPlusNum_ = false;
    std::vector<int> unpaidLevels_;
};

} // namespace game
