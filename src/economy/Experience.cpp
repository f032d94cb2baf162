/*
 * Turns experience into levels and levels into paid rewards, one confirmed save at a time. A gain
 * is added to the record and saved; the server's answer leads to gameExpProc(), which may raise
 * the level and queue one Gold and one Cash reward. payLevelRewards() sends those and notes the
 * save that carries each, and that save's name later finds the reward again when it is confirmed
 * or refused. The queue and the waiting gain are written to the device's store whenever they
 * change, and the constructor reads them back.
 */
#include "economy/Experience.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <utility>

namespace game {

using platform::Json;

Experience::Experience(GameRoot& root) : root_(root) {
    const Json& kept = root_.store.pendingLevels;
    isExpPlusNum_ = kept["gain"].boolean() != nullptr && *kept["gain"].boolean();
    // Gives 0 for a value that is no integer or lies outside the level table, and such entries are
    // dropped. This keeps a damaged store from indexing tables::levels out of range.
    const auto reached = [](const Json& level) {
        const auto number = level.integer();
        return number && *number >= 1 && *number <= tables::currentLevelMaxNum ? static_cast<int>(*number) : 0;
    };
    // How stores written before each currency kept the save that pays it held levels not paid at all.
    if (const Json::Array* levels = kept["unpaid"].array()) {
        for (const Json& level : *levels) {
            if (const int number = reached(level)) {
                rewards_.push_back({number, false, ""});
                rewards_.push_back({number, true, ""});
            }
        }
    }
    if (const Json::Array* rewards = kept["rewards"].array()) {
        for (const Json& reward : *rewards) {
            const bool* cash = reward["cash"].boolean();
            const std::string* save = reward["save"].string();
            if (const int number = reached(reward["level"]); number > 0 && cash != nullptr && save != nullptr) {
                rewards_.push_back({number, *cash, *save});
            }
        }
    }
}

void Experience::writeToStore() {
    Json::Array rewards;
    // The refused mark is read here but not written. The next launch therefore loads the reward as
    // merely unpaid, and payLevelRewards() takes it up again.
    for (const auto& [level, cash, save, refused] : rewards_) {
        rewards.push_back(Json::Object{{"level", level}, {"cash", cash}, {"save", save}});
    }
    root_.store.savePendingLevels(Json::Object{{"gain", isExpPlusNum_}, {"rewards", std::move(rewards)}});
}

void Experience::gameExpPlusProc(Amount exp) {
    if (root_.record.quorvelGameLevelNum < tables::currentLevelMaxNum) {
        root_.record.quorvelGameExpNum += exp;
        // The store is written for the first gain only; further gains before the answer find the
        // flag already set.
        if (!std::exchange(isExpPlusNum_, true)) {
            writeToStore();
        }
        root_.saves.zkQuorvelGameExpLevelUpdate();
    }
}

void Experience::gameExpProc() {
    const bool gained = std::exchange(isExpPlusNum_, false);
    const PlayerRecord& record = root_.record;
    // The flag is cleared before this test, so the answer to the level save that levelUpPlusProc()
    // sends does not raise the level again without a new gain.
    if (gained && root_.startUp.inPlay() && tables::levelFor(record.quorvelGameExpNum) > record.quorvelGameLevelNum) {
        levelUpPlusProc();
    } else if (gained) {
        writeToStore();
    }
}

void Experience::levelUpPlusProc() {
    const int level = ++root_.record.quorvelGameLevelNum;
    rewards_.push_back({level, false, ""});
    rewards_.push_back({level, true, ""});
    // Written in the same event as the level save, so that a level reached is never one without its reward.
    writeToStore();
    root_.saves.zkQuorvelGameExpLevelUpdate();
    root_.popups.messageMCOpen(PopupKind::LevelUp);
}

void Experience::payLevelRewards() {
    bool paid = false;
    for (Reward& reward : rewards_) {
        // A reward that already names a save is on its way, perhaps since an earlier launch, and
        // is not sent twice.
        if (reward.save.empty() && !reward.refused) {
            const tables::Level& row = tables::levels[reward.level];
            reward.save = reward.cash ? root_.wallet.gameCashPlusProc(row.rewardCash)
                                      : root_.wallet.gameGoldPlusProc(row.rewardGold);
            // Set even when no save was sent, so that the removal below also reaches the store.
            paid = true;
        }
    }
    // A reward of nothing sends no save.
    std::erase_if(rewards_, [](const Reward& reward) { return reward.save.empty() && !reward.refused; });
    if (paid) {
        writeToStore();
    }
}

void Experience::rewardSaved(const std::string& save) {
    if (std::erase_if(rewards_, [&save](const Reward& reward) { return reward.save == save; }) > 0) {
        writeToStore();
    }
}

bool Experience::rewardRefused(const std::string& save) {
    const auto refused = std::ranges::find(rewards_, save, &Reward::save);
    // An empty name would match a reward that has not been sent yet, so it is turned away.
    if (save.empty() || refused == rewards_.end()) {
        return false;
    }
    refused->save.clear();
    refused->refused = true;
    writeToStore();
    return true;
}

} // namespace game
