#pragma once

#include "economy/Cost.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameRoot;

/// A change whose cost is taken only when the server confirms an item save.
enum class Charge { VaultPasswordChange, MachineUpgrade, MineAreaUnlock, VaultUpgrade, CostumeMake };

/// Keeps a cost out of what the player can spend for as long as a copy of it lives.
using Promise = std::shared_ptr<const Cost>;

/// The costs and rewards that wait for the server. Each belongs to the save that carries the change, named by its
/// Idempotency key: that save's "ok" settles it, and its refusal drops it, so no other save ever takes it. The device's
/// store keeps them with their keys, for the launch that sends the save again after a sudden end.
class PendingCharges {
public:
    explicit PendingCharges(GameRoot& root);

    /// `save`: the item save that carries the change.
    void add(Charge charge, const Cost& cost, const std::string& save);
    bool has(Charge charge) const;
    /// Takes the costs that wait for this item save, and says which charges those were.
    std::vector<Charge> takeCharges(const std::string& save);

    /// `save`: the data save that records the claim.
    void addReward(Amount gold, const std::string& save);
    /// Pays the Gold of the achievements that this data save claimed; false when there was none.
    bool payRewards(const std::string& save);

    /// The save was refused: what waited for it is dropped unpaid. False when nothing did.
    bool drop(const std::string& save);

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
        std::string save;
    };
    struct Reward {
        Amount gold;
        std::string save;
    };

    template <typename Part>
    Amount sum(Part partOf) const;
    void readFromStore();
    void writeToStore();

    GameRoot& root_;
    std::vector<Waiting> charges_;
    std::vector<Reward> rewards_;
    std::vector<std::weak_ptr<const Cost>> promises_;
};

} // namespace game
