#pragma once

#include "economy/Cost.h"

#include <memory>
#include <vector>

namespace game {

class GameRoot;

/// A change whose cost is taken only when the server confirms an item save.
enum class Charge { VaultPasswordChange, MachineUpgrade, MineAreaUnlock, VaultUpgrade, CostumeMake };

/// Keeps a cost out of what the player can spend for as long as a copy of it lives.
using Promise = std::shared_ptr<const Cost>;

/// The costs and rewards that wait for the server. Each keeps its own amounts and is settled exactly once, also when
/// the app ends before the answer: the device's store keeps them for the launch that sends the save again.
class PendingCharges {
public:
    explicit PendingCharges(GameRoot& root);

    void add(Charge charge, const Cost& cost);
    bool has(Charge charge) const;
    /// Takes every waiting cost, and says which charges those were.
    std::vector<Charge> takeCharges();

    void addReward(Amount gold);
    /// Pays the Gold of every claimed achievement; false when there was none.
    bool payRewards();

    /// For any other request whose answer takes something (a purchase, a sale, a delivery): capture the promise in the
    /// request's handler, and nothing else can spend the same Gold or pieces meanwhile.
    [[nodiscard]] Promise promise(const Cost& cost);
    Amount promisedGold() const;
    Amount promisedCash() const;
    int promised(Piece piece) const;

private:
    struct Waiting {
        Charge charge;
        Promise cost;
    };

    template <typename Part>
    Amount sum(Part partOf) const;
    void keep();

    GameRoot& root_;
    std::vector<Waiting> charges_;
    std::vector<std::weak_ptr<const Cost>> promises_;
    Amount isAchievementGetGoldNum_ = 0;
};

} // namespace game
