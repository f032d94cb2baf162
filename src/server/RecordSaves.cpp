/*
 * Turns changes to the local record into save requests and settles what waited on each once its
 * answer comes. The senders build a form and hand it to `save`, which puts the player's number in
 * front and remembers the request's key for the answer. An "ok" goes to `confirmed`; a refusal
 * goes through `dropWhatWaited` to `tellRefused`. Lists and levels are read from the record at the
 * moment of sending, so the record must hold the new values before a sender is called.
 */
#include "server/RecordSaves.h"

#include "root/GameRoot.h"
#include "root/Screen.h"
#include "server/AccountRequests.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace game {

using protocol::Request;

namespace {

/// The empty text tells the server that the list is unchanged.
template <typename List>
std::string listIf(bool changed, const List& list) {
    // Changed entries 3, 0 and 5 travel as "3,0,5": zeros are kept, so an entry's place in the
    // text is its place in the list.
    return changed ? arrayToStringProc(list) : "";
}

} // namespace

// Charges are filled in by an item save alone, so this is false for the other kinds.
bool Saved::took(Charge charge) const {
    return std::ranges::count(charges, charge) > 0;
}

// A data save that paid Gold does not count here; `rewardPaid` tells of that one.
bool Saved::changedBalance() const {
    return request == Request::CashPlus || request == Request::CashMinus || request == Request::GoldPlus ||
           request == Request::GoldMinus;
}

std::string RecordSaves::sendCashChange(Amount change) {
    // The sign both picks the request and travels with the number: a change of -50 goes out as
    // `CashMinus` with "dr" as "-50".
    return change == 0 ? "" : save(change > 0 ? Request::CashPlus : Request::CashMinus, {{"dr", change}});
}

std::string RecordSaves::sendGoldChange(Amount change) {
    return change == 0 ? "" : save(change > 0 ? Request::GoldPlus : Request::GoldMinus, {{"gd", change}});
}

void RecordSaves::zkQuorvelGameExpLevelUpdate() {
    const PlayerRecord& record = root_.record;
    // Level and experience travel as totals, not as changes, and the key is dropped because
    // `confirmed` needs none for this kind.
    save(Request::ExpLevelUpdate,
         {{"quorvelGameLevelNum", record.quorvelGameLevelNum}, {"quorvelGameExpNum", record.quorvelGameExpNum}});
}

std::string RecordSaves::zkQuorvelGameDataSave(const DataChanges& changes) {
    const PlayerRecord& record = root_.record;
    // The caller has the returned key before the answer is handled, so a reward can still be filed
    // under it after this call.
    return save(
        Request::DataSave,
        {{"costumeEquipInfoArray", listIf(changes.costume, record.costumeEquipInfoArray)},
         {"quorvelGameJewelHoldInfo", listIf(changes.jewels, record.quorvelGameJewelHoldInfo)},
         {"quorvelGameMaterialHoldInfo", listIf(changes.materials, record.quorvelGameMaterialHoldInfo)},
         {"quorvelGameGemHoldInfo", listIf(changes.minerals, record.quorvelGameGemHoldInfo)},
         {"achievementLevelInfoArray", listIf(changes.achievementTiers, record.achievementLevelInfoArray)},
         {"achievementProgressInfoArray", listIf(changes.achievementProgress, record.achievementProgressInfoArray)}});
}

void RecordSaves::zkQuorvelGameTimeSave(const TimeChanges& changes) {
    const PlayerRecord& record = root_.record;
    // An "ok" to this save settles nothing of its own; `confirmed` only passes it on to the
    // screens.
    save(Request::TimeSave,
         {{"quorvelGameCraftTimeInfo", listIf(changes.crafts, record.quorvelGameCraftTimeInfo)},
          {"quorvelGameMineTimeInfo", listIf(changes.mines, record.quorvelGameMineTimeInfo)},
          {"quorvelGameOnedayPssTimeInfo", listIf(changes.passes, record.quorvelGameOnedayPssTimeInfo)}});
}

std::string RecordSaves::zkQuorvelGameItemSave(const ItemChanges& changes) {
    const PlayerRecord& record = root_.record;
    return save(
        Request::ItemSave,
        {{"quorvelGameVaultPN", changes.password ? record.quorvelGameVaultPN : ""},
         {"quorvelGameVaultLevelNum", changes.vaultLevel ? std::to_string(record.quorvelGameVaultLevelNum) : ""},
         {"quorvelGameCraftInfo", listIf(changes.machines, record.quorvelGameCraftInfo)},
         {"quorvelGameMineItemHoldInfo", listIf(changes.mineItems, record.quorvelGameMineItemHoldInfo)},
         {"quorvelGameVaultItemHoldInfo", listIf(changes.vaultItems, record.quorvelGameVaultItemHoldInfo)},
         {"costumeCapHoldInfoArray", listIf(changes.caps, record.costumeCapHoldInfoArray)},
         {"costumeGlassesHoldInfoArray", listIf(changes.glasses, record.costumeGlassesHoldInfoArray)}});
}

std::string RecordSaves::save(Request request, Form form) {
    form.insert(form.begin(), {"uid", root_.record.quorvelGameUserNum});
    // The key is known only when `send` returns, after the handler has been built, so the two
    // share a string. It is filled in time because a handler never runs within the call.
    const auto key = std::make_shared<std::string>();
    *key = root_.server.send(request, form, [this, request, key](const Answer& answer) {
        if (answer.ok()) {
            // A lost answer takes neither branch: what waited keeps waiting, and the letter stays
            // in the outbox for the next launch.
            confirmed(request, *key);
        } else if (answer.refused() && dropWhatWaited(*key)) {
            tellRefused(true);
        }
    });
    return *key;
}

void RecordSaves::confirmed(Request request, const std::string& save) {
    Saved saved{request};
    if (request == Request::ExpLevelUpdate) {
        root_.experience.gameExpProc();
    } else if (request == Request::DataSave) {
        saved.rewardPaid = root_.pending.payRewards(save);
        root_.popups.dataSaved();
    } else if (request == Request::ItemSave) {
        saved.charges = root_.pending.takeCharges(save);
        root_.popups.itemsSaved();
    } else if (saved.changedBalance()) {
        root_.experience.rewardSaved(save);
        root_.topBar.mainInfoSet();
    }
    // The screens come last, so that they find rewards, charges and experience already settled.
    for (Screen* screen : root_.screens.attached()) {
        screen->saved(saved);
    }
}

bool RecordSaves::dropWhatWaited(const std::string& save) {
    const bool dropped = root_.pending.drop(save);
    // `rewardRefused` stands on the left so that it runs even when a charge was dropped; the other
    // way round, `||` would skip it and leave the reward waiting.
    return root_.experience.rewardRefused(save) || dropped;
}

void RecordSaves::tellRefused(bool reload) {
    root_.popups.messageMCOpen(PopupKind::ChangeRefused);
    // A load sent while other saves are under way could miss what they change.
    if (reload && !std::exchange(reloading_, true)) {
        root_.server.whenQuiet([this] {
            zkQuorvelGameRecordReload(root_, [this](const Answer& answer) {
                // Cleared whatever the outcome, or a failed load would keep later refusals from
                // loading the record again.
                reloading_ = false;
                // The main map draws itself from the record. A mining run shows no balance, and goes on.
                if (answer.ok() && root_.screens.gameMenuNum() != ScreenId::Mining) {
                    root_.screens.menuProc(ScreenId::MainMap);
                }
            });
        });
    }
}

} // namespace game
