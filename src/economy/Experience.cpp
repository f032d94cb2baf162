#include "economy/Experience.h"

#include "root/GameRoot.h"

#include <utility>

namespace game {

Experience::Experience(GameRoot& root) : root_(root) {
    const platform::Json& kept = root_.store.pendingLevels;
    isExpPlusNum_ = kept["gain"].boolean() != nullptr && *kept["gain"].boolean();
    if (const platform::Json::Array* levels = kept["unpaid"].array()) {
        for (const platform::Json& level : *levels) {
            if (const auto number = level.integer(); number && *number >= 1 && *number <= tables::currentLevelMaxNum) {
                unpaidLevels_.push_back(static_cast<int>(*number));
            }
        }
    }
}

void Experience::keep() {
    platform::Json::Array unpaid(unpaidLevels_.begin(), unpaidLevels_.end());
    root_.store.savePendingLevels(platform::Json::Object{{"gain", isExpPlusNum_}, {"unpaid", std::move(unpaid)}});
}

void Experience::gameExpPlusProc(Amount exp) {
    if (root_.record.quorvelGameLevelNum < tables::currentLevelMaxNum) {
        root_.record.quorvelGameExpNum += exp;
        if (!std::exchange(isExpPlusNum_, true)) {
            keep();
        }
        root_.saves.zkQuorvelGameExpLevelUpdate();
    }
}

void Experience::gameExpProc() {
    const bool gained = std::exchange(isExpPlusNum_, false);
    const PlayerRecord& record = root_.record;
    if (gained && root_.startUp.inPlay() && tables::levelFor(record.quorvelGameExpNum) > record.quorvelGameLevelNum) {
        levelUpPlusProc();
    } else if (gained) {
        keep();
    }
}

void Experience::levelUpPlusProc() {
    unpaidLevels_.push_back(++root_.record.quorvelGameLevelNum);
    // Kept before the save leaves, so that a level reached is never one without its reward.
    keep();
    root_.saves.zkQuorvelGameExpLevelUpdate();
    root_.popups.messageMCOpen(PopupKind::LevelUp);
}

void Experience::payLevelRewards() {
    if (unpaidLevels_.empty()) {
        return;
    }
    const std::vector<int> unpaid = std::exchange(unpaidLevels_, {});
    keep();
    for (const int level : unpaid) {
        root_.wallet.gameGoldPlusProc(tables::levels[level].rewardGold);
        root_.wallet.gameCashPlusProc(tables::levels[level].rewardCash);
    }
}

} // namespace game
