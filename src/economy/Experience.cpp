#include "economy/Experience.h"

#include "root/GameRoot.h"

#include <utility>

namespace game {

void Experience::gameExpPlusProc(Amount exp) {
    if (root_.record.quorvelGameLevelNum < tables::currentLevelMaxNum) {
        root_.record.quorvelGameExpNum += exp;
        isExpPlusNum_ = true;
        root_.saves.zkQuorvelGameExpLevelUpdate();
    }
}

void Experience::gameExpProc() {
    const bool gained = std::exchange(isExpPlusNum_, false);
    const PlayerRecord& record = root_.record;
    if (gained && root_.startUp.inPlay() && tables::levelFor(record.quorvelGameExpNum) > record.quorvelGameLevelNum) {
        levelUpPlusProc();
    }
}

void Experience::levelUpPlusProc() {
    unpaidLevels_.push_back(++root_.record.quorvelGameLevelNum);
    root_.saves.zkQuorvelGameExpLevelUpdate();
    root_.popups.messageMCOpen(PopupKind::LevelUp);
}

void Experience::payLevelRewards() {
    for (const int level : std::exchange(unpaidLevels_, {})) {
        root_.wallet.gameGoldPlusProc(tables::levels[level].rewardGold);
        root_.wallet.gameCashPlusProc(tables::levels[level].rewardCash);
    }
}

} // namespace game
