/*
 * Answers questions about the player's record by deriving totals, free room, prices and times from
 * its stored counts and levels. Nothing here changes the record or caches a result, so answers
 * follow the fields directly.
 */
#include "economy/PlayerRecord.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

int total(const KindCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

} // namespace

int PlayerRecord::held(Piece piece) const {
    return (piece.isJewel() ? quorvelGameJewelHoldInfo : quorvelGameMaterialHoldInfo)[piece.number];
}

int PlayerRecord::vaultJewelHoldTotalNum() const {
    return total(quorvelGameJewelHoldInfo);
}

int PlayerRecord::vaultMaterialHoldTotalNum() const {
    return total(quorvelGameMaterialHoldInfo);
}

int PlayerRecord::vaultGemHoldTotalNum() const {
    return total(quorvelGameGemHoldInfo);
}

int PlayerRecord::jewelRoom() const {
    return std::max(0, vaultMaxNum() - vaultJewelHoldTotalNum());
}

int PlayerRecord::materialRoom() const {
    return std::max(0, vaultMaxNum() - vaultMaterialHoldTotalNum());
}

int PlayerRecord::gemRoom() const {
    return std::max(0, vaultMaxNum() - vaultGemHoldTotalNum());
}

// Searches from 17 downwards and stops at 1 without testing it, so the result is a valid kind even
// if no machine is unlocked.
int PlayerRecord::highestUnlockedKind() const {
    int kind = tables::jewelMachineMaxNum;
    while (kind > 1 && !unlocked(kind)) {
        --kind;
    }
    return kind;
}

int PlayerRecord::jewelCraftMaxTimeNum(int kind) const {
    return tables::jewelCraftTime(kind, std::max(1, quorvelGameCraftInfo[kind]));
}

int PlayerRecord::jewelPrice(int kind) const {
    // Level 0 would take a step off the price: for kind 3, 45 - 15 = 30 instead of 45.
    return tables::jewelPrice(kind, std::max(1, quorvelGameCraftInfo[kind]));
}

bool PlayerRecord::owns(CostumeType type, int number) const {
    return (type == CostumeType::Cap ? costumeCapHoldInfoArray : costumeGlassesHoldInfoArray)[number];
}

} // namespace game
