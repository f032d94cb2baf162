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

/// The eight requests that keep the server's record equal to the local one. An "ok" settles what was pending, and is
/// passed on to the top bar, the popup and the attached screens.
class RecordSaves {
public:
    explicit RecordSaves(GameRoot& root) : root_(root) {}

    /// Balances travel as signed changes, everything else as the record now has it.
    void sendCashChange(Amount change);
    void sendGoldChange(Amount change);
    void zkQuorvelGameExpLevelUpdate();
    void zkQuorvelGameDataSave(const DataChanges& changes);
    void zkQuorvelGameTimeSave(const TimeChanges& changes);
    void zkQuorvelGameItemSave(const ItemChanges& changes);

    /// Settles what waited for an "ok" of that kind, now or at the launch after a sudden end.
    void confirmed(protocol::Request request);

private:
    void save(protocol::Request request, Form form);

    GameRoot& root_;
};

} // namespace game
