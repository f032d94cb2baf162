#pragma once

#include "economy/PendingCharges.h"
#include "economy/ProgressTables.h"

#include <functional>
#include <string>

namespace game {

class GameRoot;

/// Lasting changes to the machines, the vault and the wardrobe.
///
/// Each paid change is in force at once and leaves a pending charge at the tables' cost, which belongs to the item
/// save that carries the change. It returns false and changes nothing when there is nothing more to gain or the player
/// cannot afford it, so nothing is ever had for free. The player level that an area or a vault level asks for is the
/// screen's test.
class Upgrades {
public:
    explicit Upgrades(GameRoot& root) : root_(root) {}

    bool jewelMachineLevelPlusProc(int kind);
    /// Opens the area and its machine, which must be the next in order.
    bool mineAreaPlusProc(int area);
    bool vaultUpgradeProc();
    bool vaultPasswordChangeProc(std::string password);
    /// The free change that a longer password forces.
    void vaultPasswordResetProc(std::string password);
    bool costumeMakeProc(CostumeType type, int number);
    /// Wears the pair (glasses 0 for none), and saves it when it is another one.
    void wear(int cap, int glasses);

private:
    /// Makes the change when the player can afford it, and leaves its cost waiting for the item save that `change`
    /// sends and names.
    bool charge(Charge charge, const Cost& cost, const std::function<std::string()>& change);
    /// Gives the key of the item save.
    std::string savePassword(std::string password);

    GameRoot& root_;
};

} // namespace game
