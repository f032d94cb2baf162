#pragma once

#include "economy/Cost.h"
#include "economy/Tables.h"
#include "protocol/Protocol.h"
#include "root/Numbered.h"
#include "root/Player.h"

#include <string>

namespace game {

/// One count for each of the 17 kinds or materials.
using KindCounts = Numbered<int, protocol::kindListLength>;

/// The local copy of what the server keeps of the player. Screens read it; it changes only through the operations of
/// `Wallet`, `Experience`, `Holdings`, `Upgrades`, `Achievements` and `Countdowns`, which also save the change.
struct PlayerRecord {
    UserNum quorvelGameUserNum = 0;
    std::string quorvelGameUserKey;
    std::string quorvelGameNickName;

    /// The balances to show. Whether they cover a price is for `Wallet::canAfford` to say.
    Amount quorvelGameCashNum = 0;
    Amount quorvelGameGoldNum = 0;
    int quorvelGameLevelNum = 1;
    Amount quorvelGameExpNum = 0;

    KindCounts quorvelGameJewelHoldInfo;
    KindCounts quorvelGameMaterialHoldInfo;
    /// The minerals.
    KindCounts quorvelGameGemHoldInfo;
    Numbered<int, protocol::itemListLength> quorvelGameMineItemHoldInfo;
    Numbered<int, protocol::itemListLength> quorvelGameVaultItemHoldInfo;

    /// Each machine's level; 0 while the machine and its mine area are locked.
    KindCounts quorvelGameCraftInfo{{1}};
    int quorvelGameVaultLevelNum = 1;
    std::string quorvelGameVaultPN;

    /// Each achievement's tier, and its progress towards that tier's goal.
    Numbered<int, protocol::achievementListLength> achievementLevelInfoArray =
        Numbered<int, protocol::achievementListLength>::filledWith(1);
    Numbered<int, protocol::achievementListLength> achievementProgressInfoArray;

    /// The cap and the glasses worn; the other entries stay 0.
    Numbered<int, protocol::costumeEquipListLength> costumeEquipInfoArray{{1}};
    Numbered<bool, protocol::costumeHoldListLength> costumeCapHoldInfoArray{{true}};
    Numbered<bool, protocol::costumeHoldListLength> costumeGlassesHoldInfoArray;

    /// End times; "0" or empty where there is none.
    Numbered<std::string, protocol::kindListLength> quorvelGameCraftTimeInfo;
    Numbered<std::string, protocol::kindListLength> quorvelGameMineTimeInfo;
    Numbered<std::string, protocol::passListLength> quorvelGameOnedayPssTimeInfo;

    int held(Piece piece) const;
    int held(MineItem item) const { return quorvelGameMineItemHoldInfo[static_cast<int>(item)]; }
    int held(VaultItem item) const { return quorvelGameVaultItemHoldInfo[static_cast<int>(item)]; }
    /// Of a mine item or a vault item.
    int held(tables::ItemId id) const {
        return id.group == ItemGroup::Mine ? held(MineItem{id.number}) : held(VaultItem{id.number});
    }

    int vaultJewelHoldTotalNum() const;
    int vaultMaterialHoldTotalNum() const;
    int vaultGemHoldTotalNum() const;
    /// Bounds each of the three totals on its own.
    int vaultMaxNum() const { return tables::vaultCapacity(quorvelGameVaultLevelNum); }
    /// How many more fit into the vault; 0 when it is full or over-full. Adding never asks: the screens do.
    int jewelRoom() const;
    int materialRoom() const;
    int gemRoom() const;
    bool hasRoomFor(Piece piece) const { return (piece.isJewel() ? jewelRoom() : materialRoom()) > 0; }

    bool unlocked(int kind) const { return quorvelGameCraftInfo[kind] > 0; }
    /// Areas unlock in order, so this is also how many are open.
    int highestUnlockedKind() const;
    /// A locked machine counts as level 1 in both.
    int jewelCraftMaxTimeNum(int kind) const;
    int jewelPrice(int kind) const;

    int cap() const { return costumeEquipInfoArray[static_cast<int>(CostumeType::Cap)]; }
    /// 0 for none.
    int glasses() const { return costumeEquipInfoArray[static_cast<int>(CostumeType::Glasses)]; }
    bool owns(CostumeType type, int number) const;

    bool operator==(const PlayerRecord&) const = default;
};

} // namespace game
