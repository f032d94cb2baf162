/*
 * Applies upgrades, unlocks and costumes to the player's record and sends the save that carries
 * them. Each paid change first tests its own limit and then goes through charge, which checks the
 * means, runs the change and books the cost under the key of that save. The Gold, Cash and
 * materials are not deducted here; the pending charge keeps them from being spent again, since the
 * wallet subtracts what is promised.
 */
#include "economy/Upgrades.h"

#include "root/GameRoot.h"

#include <utility>

namespace game {

bool Upgrades::charge(Charge charge, const Cost& cost, const std::function<std::string()>& change) {
    if (!root_.wallet.canAfford(cost)) {
        return false;
    }
    // change() runs while the arguments are evaluated, so the record is altered and the save sent
    // before the charge is entered. It must not run earlier, as a refused change has to leave the
    // record untouched.
    root_.pending.add(charge, cost, change());
    return true;
}

bool Upgrades::jewelMachineLevelPlusProc(int kind) {
    int& level = root_.record.quorvelGameCraftInfo[kind];
    // Level 0 is a machine whose area is still closed; only mineAreaPlusProc takes it to 1.
    return level != 0 && level != tables::jewelMachineUpgradeMaxNum &&
           charge(Charge::MachineUpgrade, tables::machineUpgradeCost(kind), [&] {
               ++level;
               return root_.saves.zkQuorvelGameItemSave({.machines = true});
           });
}

bool Upgrades::mineAreaPlusProc(int area) {
    // With area 3 as the highest unlocked, only 4 passes.
    return area == root_.record.highestUnlockedKind() + 1 && area <= tables::jewelMachineMaxNum &&
           charge(Charge::MineAreaUnlock, tables::areaUnlockCost(area), [&] {
               root_.record.quorvelGameCraftInfo[area] = 1;
               return root_.saves.zkQuorvelGameItemSave({.machines = true});
           });
}

bool Upgrades::vaultUpgradeProc() {
    int& level = root_.record.quorvelGameVaultLevelNum;
    // The maximum is tested first because the cost table ends one level below it. The cost is
    // worked out before the level rises: going from 1 to 2 costs 5000 Gold and five each of
    // materials 1, 2 and 3.
    return level != tables::vaultUpgradeMaxLevelNum &&
           charge(Charge::VaultUpgrade, tables::vaultUpgradeCost(level), [&] {
               ++level;
               return root_.saves.zkQuorvelGameItemSave({.vaultLevel = true});
           });
}

bool Upgrades::vaultPasswordChangeProc(std::string password) {
    return charge(Charge::VaultPasswordChange, tables::vaultPasswordChangeCost,
                  [&] { return savePassword(std::move(password)); });
}

void Upgrades::vaultPasswordResetProc(std::string password) {
    // The save's key is dropped, so no charge is tied to this change.
    savePassword(std::move(password));
}

std::string Upgrades::savePassword(std::string password) {
    root_.record.quorvelGameVaultPN = std::move(password);
    return root_.saves.zkQuorvelGameItemSave({.password = true});
}

bool Upgrades::costumeMakeProc(CostumeType type, int number) {
    PlayerRecord& record = root_.record;
    return !record.owns(type, number) && charge(Charge::CostumeMake, tables::costumeCost(type, number), [&] {
        const bool isCap = type == CostumeType::Cap;
        (isCap ? record.costumeCapHoldInfoArray : record.costumeGlassesHoldInfoArray)[number] = true;
        // Only the wardrobe list that changed is saved.
        return root_.saves.zkQuorvelGameItemSave({.caps = isCap, .glasses = !isCap});
    });
}

void Upgrades::wear(int cap, int glasses) {
    PlayerRecord& record = root_.record;
    // Wearing the same pair again sends nothing. A new pair goes out with the data save and costs
    // nothing, so no charge is made.
    if (cap != record.cap() || glasses != record.glasses()) {
        record.costumeEquipInfoArray[static_cast<int>(CostumeType::Cap)] = cap;
        record.costumeEquipInfoArray[static_cast<int>(CostumeType::Glasses)] = glasses;
        root_.saves.zkQuorvelGameDataSave({.costume = true});
    }
}

} // namespace game
