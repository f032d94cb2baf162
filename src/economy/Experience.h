#pragma once

#include "economy/Cost.h"

#include <string>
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
    /// Pays the reward of every level reached and not paid yet, so calling it again pays nothing. A reward is paid
    /// once the server confirms the Gold or Cash save that carries it.
    void payLevelRewards();
    /// A Gold or Cash save was confirmed.
    void rewardSaved(const std::string& save);
    /// A Gold or Cash save was refused: the reward that it carried is unpaid again, to be paid by the next launch so
    /// that the same refusal does not come back at once. False when it carried none.
    bool rewardRefused(const std::string& save);

private:
    /// A level's reward in one currency.
    struct Reward {
        int level;
        bool cash;
        /// The save that pays it; empty until that leaves.
        std::string save;
        bool refused = false;
    };

    void levelUpPlusProc();
    void writeToStore();

    GameRoot& root_;
    /// A gain waits for its answer.
    bool isExpPlusNum_ = false;
    std::vector<Reward> rewards_;
};

} // namespace game
