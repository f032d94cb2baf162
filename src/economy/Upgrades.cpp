#include "economy/Upgrades.h"

#include "root/GameRoot.h"

#include <utility>

namespace game {

bool Upgrades::charge(Charge charge, const Cost& cost) {
    if (!root_.wallet.canAfford(cost)) {
        return false;
    }
    root_.pending.add(charge, cost);
    return true;
}

bool Upgrades::jewelMachineLevelPlusProc(int kind) {
    int& level = root_.record.quorvelGameCraftInfo[kind];
    if (level == 0 || level == tables::jewelMachineUpgradeMaxNum ||
        !charge(Charge::MachineUpgrade, tables::machineUpgradeCost(kind))) {
        return false;
    }
    ++level;
    root_.saves.zkQuorvelGameItemSave({.machines = true});
    return true;
}

bool Upgrades::mineAreaPlusProc(int area) {
    if (area != root_.record.highestUnlockedKind() + 1 || area > tables::jewelMachineMaxNum ||
        !charge(Charge::MineAreaUnlock, tables::areaUnlockCost(area))) {
        return false;
    }
    root_.record.quorvelGameCraftInfo[area] = 1;
    root_.saves.zkQuorvelGameItemSave({.machines = true});
    return true;
}

bool Upgrades::vaultUpgradeProc() {
    int& level = root_.record.quorvelGameVaultLevelNum;
    if (level == tables::vaultUpgradeMaxLevelNum || !charge(Charge::VaultUpgrade, tables::vaultUpgradeCost(level))) {
        return false;
    }
    ++level;
    root_.saves.zkQuorvelGameItemSave({.vaultLevel = true});
    return true;
}

bool Upgrades::vaultPasswordChangeProc(std::string password) {
    if (!charge(Charge::VaultPasswordChange, tables::vaultPasswordChangeCost)) {
        return false;
    }
    vaultPasswordResetProc(std::move(password));
    return true;
}

void Upgrades::vaultPasswordResetProc(std::string password) {
    root_.record.quorvelGameVaultPN = std::move(password);
    root_.saves.zkQuorvelGameItemSave({.password = true});
}

bool Upgrades::costumeMakeProc(CostumeType type, int number) {
    PlayerRecord& record = root_.record;
    if (record.owns(type, number) || !charge(Charge::CostumeMake, tables::costumeCost(type, number))) {
        return false;
    }
    const bool isCap = type == CostumeType::Cap;
    (isCap ? record.costumeCapHoldInfoArray : record.costumeGlassesHoldInfoArray)[number] = true;
    root_.saves.zkQuorvelGameItemSave({.caps = isCap, .glasses = !isCap});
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
