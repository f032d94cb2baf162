#pragma once

#include "economy/Cost.h"
#include "economy/PlayerRecord.h"
#include "protocol/Protocol.h"
#include "root/Navigation.h"
#include "root/Numbered.h"
#include "root/Player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A box of a sale stand: `cnt` jewels of kind `typ` for `price` Gold, under the server's serial `sn`.
struct SaleSlot {
    enum class Status { Empty, OnSale, Sold };

    Status status = Status::Empty;
    int typ = 0;
    int cnt = 0;
    Amount price = 0;
    std::int64_t sn = 0;
};

/// Another player's box on the buy list.
struct BuyListEntry {
    Player seller;
    int typ = 0;
    int cnt = 0;
    Amount price = 0;
};

/// A delivery of `cnt` jewels of kind `typ`.
struct MissionSlot {
    enum class Status { Open = 1, Done };

    Status status = Status::Open;
    int typ = 0;
    int cnt = 0;
    Amount exp = 0;
    Amount gold = 0;
    std::int64_t sn = 0;
    /// The other player who completed it; user number 0 for none.
    Player helper;
};

/// A player whose vault may be tried.
struct StealCandidate {
    UserNum uid = 0;
    std::string nick;
    int level = 0;
};

/// The vault being cracked.
struct StealTargetData {
    KindCounts jewels;
    int vaultLevel = 0;
    std::string vaultPn;
};

/// A player on one of the hot place's boards.
struct BoardUser {
    UserNum uid = 0;
    std::string nick;
    int level = 0;
    int cap = 1;
    /// 0 for none.
    int glasses = 0;
};

/// The lists last fetched from the server; each fetch replaces its list whole.
struct VisitLists {
    Player standOwner;
    Numbered<SaleSlot, protocol::saleBoxCount> stand;
    std::vector<BuyListEntry> buyList;

    Player missionOwner;
    Numbered<MissionSlot, protocol::missionSlotCount> missions;

    std::vector<StealCandidate> stealCandidates;
    /// User number 0 while none is chosen.
    StealCandidate selectJewelStealUser;
    StealTargetData stealTarget;

    Numbered<std::vector<BoardUser>, protocol::boardCount> boards;

    std::vector<BoardUser>& board(HotPlaceBoard which) { return boards[static_cast<int>(which)]; }
};

} // namespace game
