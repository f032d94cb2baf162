#pragma once

#include "economy/Cost.h"
#include "economy/PendingCharges.h"
#include "protocol/Protocol.h"
#include "root/Numbered.h"
#include "server/ServerClient.h"

#include <string>
#include <type_traits>
#include <vector>

namespace game {

class GameRoot;

/// A list as it travels: its entries joined by commas, an empty end time as nothing.
template <typename T, int N>
std::string arrayToStringProc(const Numbered<T, N>& list) {
    std::string text;
    for (const T& entry : list) {
        if constexpr (std::is_integral_v<T>) {
            text += std::to_string(entry);
        } else {
            text += entry;
        }
        text += ',';
    }
    text.pop_back();
    return text;
}

/// What a data save carries; the server leaves the rest as it is.
struct DataChanges {
    bool costume = false;
    bool jewels = false;
    bool materials = false;
    bool minerals = false;
    bool achievementTiers = false;
    bool achievementProgress = false;
};

/// What a time save carries.
struct TimeChanges {
    bool crafts = false;
    bool mines = false;
    bool passes = false;
};

/// What an item save carries.
struct ItemChanges {
    bool password = false;
    bool vaultLevel = false;
    bool machines = false;
    bool mineItems = false;
    bool vaultItems = false;
    bool caps = false;
    bool glasses = false;
};

/// A save that the server has confirmed, and what was settled with it.
struct Saved {
    /// `CashPlus`, `CashMinus`, `GoldPlus`, `GoldMinus`, `ExpLevelUpdate`, `DataSave`, `TimeSave` or `ItemSave`.
    protocol::Request request;
    /// Taken by an item save.
    std::vector<Charge> charges;
    /// A data save paid the Gold of claimed achievements.
    bool rewardPaid = false;

    bool took(Charge charge) const;
    bool changedBalance() const;
};

/// The eight requests that keep the server's record equal to the local one. An "ok" settles what was pending for that
/// save, and is passed on to the top bar, the popup and the attached screens.
///
/// A refused save that carried a cost or a reward drops it, and the record is loaded again, once no other request is
/// under way, so that the device shows what the server keeps; a popup tells the player.
class RecordSaves {
public:
    explicit RecordSaves(GameRoot& root) : root_(root) {}

    // Each gives the save's key, by which what waits for its answer knows it; empty when it sends nothing.

    /// Balances travel as signed changes, everything else as the record now has it.
    std::string sendCashChange(Amount change);
    std::string sendGoldChange(Amount change);
    void zkQuorvelGameExpLevelUpdate();
    std::string zkQuorvelGameDataSave(const DataChanges& changes);
    void zkQuorvelGameTimeSave(const TimeChanges& changes);
    std::string zkQuorvelGameItemSave(const ItemChanges& changes);

    /// Settles what waited for this save's "ok", now or at the launch after a sudden end.
    void confirmed(protocol::Request request, const std::string& save);
    /// Drops what waited for this refused save; false when nothing did.
    bool dropWhatWaited(const std::string& save);
    /// Tells the player that a change did not go through; `reload` brings the record back to the server's.
    void tellRefused(bool reload);

private:
    std::string save(protocol::Request request, Form form);

    GameRoot& root_;
    bool reloading_ = false;
};

} // namespace game
