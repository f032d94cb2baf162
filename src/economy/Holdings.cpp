/*
 * Changes the counts of jewels, materials, minerals and items in the player record, then asks for
 * a save that names just the lists touched. The plus methods also do the taking, since the minus
 * ones in the header call them with a negative count. Buying takes the Cash through the wallet
 * first and then adds the piece by the same route. Passes are handed to the countdowns, which
 * store and save their own end times.
 */
#include "economy/Holdings.h"

#include "root/GameRoot.h"

#include <algorithm>

namespace game {

namespace {

// Stops at 0, so holding 3 and taking 5 leaves 0 and the missing 2 are not reported. There is no
// upper limit.
void change(int& held, int by) {
    held = std::max(0, held + by);
}

/// What one purchase grants, of every item of a group.
template <typename Held, typename Items>
void addPackage(Held& held, const Items& items) {
    // Items are numbered from 1, and the held list must have a place for each item of the group. A
    // package of mine items adds 10 to each of the four counts.
    for (int number = 1; number <= items.size(); ++number) {
        held[number] += items[number].pieces;
    }
}

} // namespace

void Holdings::gameJewelPlusProc(int kind, int count) {
    change(root_.record.quorvelGameJewelHoldInfo[kind], count);
    root_.saves.zkQuorvelGameDataSave({.jewels = true});
}

void Holdings::gameMaterialPlusProc(int material, int count) {
    change(root_.record.quorvelGameMaterialHoldInfo[material], count);
    root_.saves.zkQuorvelGameDataSave({.materials = true});
}

void Holdings::gameGemPlusProc(int kind, int count) {
    change(root_.record.quorvelGameGemHoldInfo[kind], count);
    root_.saves.zkQuorvelGameDataSave({.minerals = true});
}

void Holdings::gameMaterialMinusProc(const Needs& needs) {
    PlayerRecord& record = root_.record;
    DataChanges changes;
    // The flags are gathered over the loop and sent once afterwards, so needs that mix jewels and
    // materials leave in a single save.
    for (const auto& [piece, count] : needs) {
        KindCounts& list = piece.isJewel() ? record.quorvelGameJewelHoldInfo : record.quorvelGameMaterialHoldInfo;
        change(list[piece.number], -count);
        (piece.isJewel() ? changes.jewels : changes.materials) = true;
    }
    root_.saves.zkQuorvelGameDataSave(changes);
}

void Holdings::mineItemPlusProc(MineItem item, int count) {
    change(root_.record.quorvelGameMineItemHoldInfo[static_cast<int>(item)], count);
    root_.saves.zkQuorvelGameItemSave({.mineItems = true});
}

void Holdings::vaultItemPlusProc(VaultItem item, int count) {
    change(root_.record.quorvelGameVaultItemHoldInfo[static_cast<int>(item)], count);
    root_.saves.zkQuorvelGameItemSave({.vaultItems = true});
}

void Holdings::mineItemMineMinusProc() {
    auto& items = root_.record.quorvelGameMineItemHoldInfo;
    // A copy, since auto drops the reference. It is compared afterwards to see whether anything
    // was used.
    const auto before = items;
    // Dynamite is left out because it is used by touch during the run. Counts of 5, 1, 0 and 2
    // become 5, 0, 0 and 1.
    for (const MineItem item : {MineItem::SpeedUp, MineItem::IncreaseTime, MineItem::DoubleMinerals}) {
        change(items[static_cast<int>(item)], -1);
    }
    // A run started with none of the three held changes nothing and sends no save.
    if (items != before) {
        root_.saves.zkQuorvelGameItemSave({.mineItems = true});
    }
}

void Holdings::specialItemPlusProc(SpecialItem item) {
    PlayerRecord& record = root_.record;
    switch (item) {
    // No save is asked for here, because oneDayPassProgressUse() stores the end time and saves it
    // itself.
    case SpecialItem::MiningPass: root_.countdowns.oneDayPassProgressUse(Pass::Mining); break;
    case SpecialItem::StealPass: root_.countdowns.oneDayPassProgressUse(Pass::Steal); break;
    case SpecialItem::MaterialPackage:
        // The material package adds one of each entry in the list, whatever the shop table gives
        // as its pieces.
        for (int& count : record.quorvelGameMaterialHoldInfo) {
            ++count;
        }
        root_.saves.zkQuorvelGameDataSave({.materials = true});
        break;
    case SpecialItem::MineItemPackage:
        addPackage(record.quorvelGameMineItemHoldInfo, tables::gameMineItems);
        root_.saves.zkQuorvelGameItemSave({.mineItems = true});
        break;
    case SpecialItem::VaultItemPackage:
        addPackage(record.quorvelGameVaultItemHoldInfo, tables::gameVaultItems);
        root_.saves.zkQuorvelGameItemSave({.vaultItems = true});
        break;
    }
}

// Calling specialItemPlusProc() for the two packages would give the same counts but send two
// saves.
void Holdings::itemPackagesPlusProc() {
    addPackage(root_.record.quorvelGameMineItemHoldInfo, tables::gameMineItems);
    addPackage(root_.record.quorvelGameVaultItemHoldInfo, tables::gameVaultItems);
    root_.saves.zkQuorvelGameItemSave({.mineItems = true, .vaultItems = true});
}

void Holdings::JewelBuyProc(int kind) {
    root_.wallet.gameCashMinusProc(tables::kinds[kind].cashPrice);
    gameJewelPlusProc(kind, 1);
}

void Holdings::materialBuyProc(int material) {
    root_.wallet.gameCashMinusProc(tables::materials[material].cashPrice);
    gameMaterialPlusProc(material, 1);
    // Counted here and not in gameMaterialPlusProc(), so materials gained in other ways do not
    // count as bought.
    root_.achievements.achievementNumPlus(Achievement::MaterialsBought, 1);
}

void Holdings::buyPiece(Piece piece) {
    if (piece.isJewel()) {
        JewelBuyProc(piece.number);
    } else {
        materialBuyProc(piece.number);
    }
}

} // namespace game
