#include "server/RecordSaves.h"

#include "root/GameRoot.h"
#include "root/Screen.h"

#include <algorithm>

namespace game {

using protocol::Request;

namespace {

/// The empty text tells the server that the list is unchanged.
template <typename List>
std::string listIf(bool changed, const List& list) {
    return changed ? arrayToStringProc(list) : "";
}

} // namespace

bool Saved::took(Charge charge) const {
    return std::ranges::count(charges, charge) > 0;
}

bool Saved::changedBalance() const {
    return request == Request::CashPlus || request == Request::CashMinus || request == Request::GoldPlus ||
           request == Request::GoldMinus;
}

void RecordSaves::sendCashChange(Amount change) {
    if (change != 0) {
        save(change > 0 ? Request::CashPlus : Request::CashMinus, {{"dr", change}});
    }
}

void RecordSaves::sendGoldChange(Amount change) {
    if (change != 0) {
        save(change > 0 ? Request::GoldPlus : Request::GoldMinus, {{"gd", change}});
    }
}

void RecordSaves::zkQuorvelGameExpLevelUpdate() {
    const PlayerRecord& record = root_.record;
    save(Request::ExpLevelUpdate,
         {{"quorvelGameLevelNum", record.quorvelGameLevelNum}, {"quorvelGameExpNum", record.quorvelGameExpNum}});
}

void RecordSaves::zkQuorvelGameDataSave(const DataChanges& changes) {
    const PlayerRecord& record = root_.record;
    save(Request::DataSave,
         {{"costumeEquipInfoArray", listIf(changes.costume, record.costumeEquipInfoArray)},
          {"quorvelGameJewelHoldInfo", listIf(changes.jewels, record.quorvelGameJewelHoldInfo)},
          {"quorvelGameMaterialHoldInfo", listIf(changes.materials, record.quorvelGameMaterialHoldInfo)},
          {"quorvelGameGemHoldInfo", listIf(changes.minerals, record.quorvelGameGemHoldInfo)},
          {"achievementLevelInfoArray", listIf(changes.achievementTiers, record.achievementLevelInfoArray)},
          {"achievementProgressInfoArray", listIf(changes.achievementProgress, record.achievementProgressInfoArray)}});
}

void RecordSaves::zkQuorvelGameTimeSave(const TimeChanges& changes) {
    const PlayerRecord& record = root_.record;
    save(Request::TimeSave,
         {{"quorvelGameCraftTimeInfo", listIf(changes.crafts, record.quorvelGameCraftTimeInfo)},
          {"quorvelGameMineTimeInfo", listIf(changes.mines, record.quorvelGameMineTimeInfo)},
          {"quorvelGameOnedayPssTimeInfo", listIf(changes.passes, record.quorvelGameOnedayPssTimeInfo)}});
}

void RecordSaves::zkQuorvelGameItemSave(const ItemChanges& changes) {
    const PlayerRecord& record = root_.record;
    save(Request::ItemSave,
         {{"quorvelGameVaultPN", changes.password ? record.quorvelGameVaultPN : ""},
          {"quorvelGameVaultLevelNum", changes.vaultLevel ? std::to_string(record.quorvelGameVaultLevelNum) : ""},
          {"quorvelGameCraftInfo", listIf(changes.machines, record.quorvelGameCraftInfo)},
          {"quorvelGameMineItemHoldInfo", listIf(changes.mineItems, record.quorvelGameMineItemHoldInfo)},
          {"quorvelGameVaultItemHoldInfo", listIf(changes.vaultItems, record.quorvelGameVaultItemHoldInfo)},
          {"costumeCapHoldInfoArray", listIf(changes.caps, record.costumeCapHoldInfoArray)},
          {"costumeGlassesHoldInfoArray", listIf(changes.glasses, record.costumeGlassesHoldInfoArray)}});
}

void RecordSaves::save(Request request, Form form) {
    form.insert(form.begin(), {"uid", root_.record.quorvelGameUserNum});
    root_.server.send(request, form, [this, request](const Answer& answer) {
        if (answer.ok()) {
            confirmed(request);
        }
    });
}

void RecordSaves::confirmed(Request request) {
    Saved saved{request};
    if (request == Request::ExpLevelUpdate) {
        root_.experience.gameExpProc();
    } else if (request == Request::DataSave) {
        saved.rewardPaid = root_.pending.payRewards();
        root_.popups.dataSaved();
    } else if (request == Request::ItemSave) {
        saved.charges = root_.pending.takeCharges();
        root_.popups.itemsSaved();
    } else if (saved.changedBalance()) {
        root_.topBar.mainInfoSet();
    }
    for (Screen* screen : root_.screens.attached()) {
        screen->saved(saved);
    }
}

} // namespace game
