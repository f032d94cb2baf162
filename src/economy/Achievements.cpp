/*
 * Achievement progress and tiers live in the player record, in two lists indexed by the
 * achievement's enum value. Progress is counted up there, and a claim trades one goal's worth of
 * it for the next tier. The Gold is handed to the pending rewards together with the save that
 * carries the claim.
 */
#include "economy/Achievements.h"

#include "root/GameRoot.h"

namespace game {

void Achievements::achievementNumPlus(Achievement achievement, int count) {
    if (count > 0) {
        root_.record.achievementProgressInfoArray[static_cast<int>(achievement)] += count;
        root_.saves.zkQuorvelGameDataSave({.achievementProgress = true});
    }
}

int Achievements::tier(Achievement achievement) const {
    return root_.record.achievementLevelInfoArray[static_cast<int>(achievement)];
}

int Achievements::progress(Achievement achievement) const {
    return root_.record.achievementProgressInfoArray[static_cast<int>(achievement)];
}

int Achievements::goal(Achievement achievement) const {
    return tables::achievements[static_cast<int>(achievement)].goals[tier(achievement)];
}

bool Achievements::claimable(Achievement achievement) const {
    // The tier is tested first because goal() uses it as an index, and a tier above the maximum
    // must not be looked up.
    return tier(achievement) <= tables::achievementLevelMaxNum && progress(achievement) >= goal(achievement);
}

bool Achievements::achievementGetGoldProc(Achievement achievement) {
    if (!claimable(achievement)) {
        return false;
    }
    const int number = static_cast<int>(achievement);
    // Read before the tier goes up, because reward and goal are both found by the present tier.
    // Progress 130 against a goal of 100 leaves 30.
    const Amount gold = tables::achievementRewardGold[tier(achievement)];
    root_.record.achievementProgressInfoArray[number] -= goal(achievement);
    ++root_.record.achievementLevelInfoArray[number];
    root_.pending.addReward(gold,
                            root_.saves.zkQuorvelGameDataSave({.achievementTiers = true, .achievementProgress = true}));
    return true;
}

} // namespace game
