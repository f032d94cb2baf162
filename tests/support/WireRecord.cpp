/*
 * Turns a player record into name and text pairs in a fixed order, so that two records can be
 * compared or one checked field by field. Numbers go through `std::to_string` and arrays through
 * `arrayToStringProc`, while the end times have a list of their own.
 */
#include "support/WireRecord.h"

#include "server/RecordSaves.h"

namespace support {
using game::arrayToStringProc;

WireFields wireFields(const game::PlayerRecord& record) {
    // The same seventeen pairs come out whatever the values, so an empty array still has its entry
    // and two results line up by position. The texts are copies: a later change to the record does
    // not show in them. `quorvelGameVaultPN` needs no conversion.
    return {
        {"quorvelGameCashNum", std::to_string(record.quorvelGameCashNum)},
        {"quorvilGameGoldNum", std::to_string(record.quorvelGameGoldNum)},
        {"quorvelGameLevelNum", std::to_string(record.quorvelGameLevelNum)},
        {"quorvelGameExpNum", std::to_string(record.quorvelGameExpNum)},
        {"costumeEquipInfoArray", arrayToStringProc(record.costumeEquipInfoArray)},
        {"quorvelGameJewelHoldInfo", arrayToStringProc(record.quorvelGameJewelHoldInfo)},
        {"quorvelGameMaterialHoldInfo", arrayToStringProc(record.quorvelGameMaterialHoldInfo)},
        {"quorvelGameGemHoldInfo", arrayToStringProc(record.quorvelGameGemHoldInfo)},
        {"achievementLevelInfoArray", arrayToStringProc(record.achievementLevelInfoArray)},
        {"achievementProgressInfoArray", arrayToStringProc(record.achievementProgressInfoArray)},
        {"quorvelGameVaultPN", record.quorvelGameVaultPN},
        {"quorvelGameVaultLevelNum", std::to_string(record.quorvelGameVaultLevelNum)},
        {"quorvelGameCraftInfo", arrayToStringProc(record.quorvelGameCraftInfo)},
        {"quorvelGameMineItemHoldInfo", arrayToStringProc(record.quorvelGameMineItemHoldInfo)},
        {"quorvelGameVaultItemHoldInfo", arrayToStringProc(record.quorvelGameVaultItemHoldInfo)},
        {"costumeCapHoldInfoArray", arrayToStringProc(record.costumeCapHoldInfoArray)},
        {"costumeGlassesHoldInfoArray", arrayToStringProc(record.costumeGlassesHoldInfoArray)},
    };
}

WireFields wireEndTimes(const game::PlayerRecord& record) {
    // Kept apart so that a comparison of `wireFields` is not upset by end times; a check of these
    // has to call both functions.
    return {
        {"quorvelGameCraftTimeInfo", arrayToStringProc(record.quorvelGameCraftTimeInfo)},
        {"quorvelGameMineTimeInfo", arrayToStringProc(record.quorvelGameMineTimeInfo)},
        {"quorvelGameOnedayPssTimeInfo", arrayToStringProc(record.quorvelGameOnedayPssTimeInfo)},
    };
}

} // namespace support
