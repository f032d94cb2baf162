#include "economy/Upgrades.h"

#include "root/GameRoot.h"

#include <utility>

namespace game {

bool Upgrades::jewelMachineLevelPlusProc(int kind) {
    int& level = root_.record.quorvelGameCraftInfo[kind];
    const Cost cost = tables::machineUpgradeCost(kind);
    if (level == 0 || level == tables::jewelMachineUpgradeMaxNum || !root_.wallet.canAfford(cost)) {
        return false;
    }
    ++level;
    root_.pending.add(Charge::MachineUpgrade, cost, root_.saves.zkQuorvelGameItemSave({.machines = true}));
    return true;
}

bool Upgrades::mineAreaPlusProc(int area) {
    if (area != root_.record.highestUnlockedKind() + 1 || area > tables::jewelMachineMaxNum) {
        return false;
    }
    const Cost cost = tables::areaUnlockCost(area);
    if (!root_.wallet.canAfford(cost)) {
        return false;
    }
    root_.record.quorvelGameCraftInfo[area] = 1;
    root_.pending.add(Charge::MineAreaUnlock, cost, root_.saves.zkQuorvelGameItemSave({.machines = true}));
    return true;
}

bool Upgrades::vaultUpgradeProc() {
    int& level = root_.record.quorvelGameVaultLevelNum;
    if (level == tables::vaultUpgradeMaxLevelNum) {
        return false;
    }
    const Cost cost = tables::vaultUpgradeCost(level);
    if (!root_.wallet.canAfford(cost)) {
        return false;
    }
    ++level;
    root_.pending.add(Charge::VaultUpgrade, cost, root_.saves.zkQuorvelGameItemSave({.vaultLevel = true}));
    return true;
}

bool Upgrades::vaultPasswordChangeProc(std::string password) {
    if (!root_.wallet.canAfford(tables::vaultPasswordChangeCost)) {
        return false;
    }
    root_.pending.add(Charge::VaultPasswordChange, tables::vaultPasswordChangeCost, savePassword(std::move(password)));
    return true;
}

void Upgrades::vaultPasswordResetProc(std::string password) {
    savePassword(std::move(password));
}

std::string Upgrades::savePassword(std::string password) {
    root_.record.quorvelGameVaultPN = std::move(password);
    return root_.saves.zkQuorvelGameItemSave({.password = true});
}

bool Upgrades::costumeMakeProc(CostumeType type, int number) {
    PlayerRecord& record = root_.record;
    const Cost cost = tables::costumeCost(type, number);
    if (record.owns(type, number) || !root_.wallet.canAfford(cost)) {
        return false;
    }
    const bool isCap = type == CostumeType::Cap;
    (isCap ? record.costumeCapHoldInfoArray : record.costumeGlassesHoldInfoArray)[number] = true;
    root_.pending.add(Charge::CostumeMake, cost, root_.saves.zkQuorvelGameItemSave({.caps = isCap, .glasses = !isCap}));
    return true;
}

void Upgrades::wear(int cap, int glasses) {
    PlayerRecord& record = root_.record;
    if (cap != record.cap() || glasses != record.glasses()) {
        record.costumeEquipInfoArray[static_cast<int>(CostumeType::Cap)] = cap;
        record.costumeEquipInfoArray[static_cast<int>(CostumeType::Glasses)] = glasses;
        root_.saves.zkQuorvelGameDataSave({.costume = true});
    }
}

} // namespace game
