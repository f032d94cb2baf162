#include "support/WireRecord.h"

#include <type_traits>

namespace support {
namespace {

/// End times travel as they are, an empty one as nothing.
template <typename T, int N>
std::string listed(const game::Numbered<T, N>& list) {
    std::string text;
    for (const T& entry : list) {
        if constexpr (std::is_same_v<T, std::string>) {
            text += entry;
        } else {
            text += std::to_string(static_cast<int>(entry));
        }
        text += ',';
    }
    text.pop_back();
    return text;
}

} // namespace

WireFields wireFields(const game::PlayerRecord& record) {
    return {
        {"quorvelGameCashNum", std::to_string(record.quorvelGameCashNum)},
        {"quorvilGameGoldNum", std::to_string(record.quorvelGameGoldNum)},
        {"quorvelGameLevelNum", std::to_string(record.quorvelGameLevelNum)},
        {"quorvelGameExpNum", std::to_string(record.quorvelGameExpNum)},
        {"costumeEquipInfoArray", listed(record.costumeEquipInfoArray)},
        {"quorvelGameJewelHoldInfo", listed(record.quorvelGameJewelHoldInfo)},
        {"quorvelGameMaterialHoldInfo", listed(record.quorvelGameMaterialHoldInfo)},
        {"quorvelGameGemHoldInfo", listed(record.quorvelGameGemHoldInfo)},
        {"achievementLevelInfoArray", listed(record.achievementLevelInfoArray)},
        {"achievementProgressInfoArray", listed(record.achievementProgressInfoArray)},
        {"quorvelGameVaultPN", record.quorvelGameVaultPN},
        {"quorvelGameVaultLevelNum", std::to_string(record.quorvelGameVaultLevelNum)},
        {"quorvelGameCraftInfo", listed(record.quorvelGameCraftInfo)},
        {"quorvelGameMineItemHoldInfo", listed(record.quorvelGameMineItemHoldInfo)},
        {"quorvelGameVaultItemHoldInfo", listed(record.quorvelGameVaultItemHoldInfo)},
        {"costumeCapHoldInfoArray", listed(record.costumeCapHoldInfoArray)},
        {"costumeGlassesHoldInfoArray", listed(record.costumeGlassesHoldInfoArray)},
    };
}

WireFields wireEndTimes(const game::PlayerRecord& record) {
    return {
        {"quorvelGameCraftTimeInfo", listed(record.quorvelGameCraftTimeInfo)},
        {"quorvelGameMineTimeInfo", listed(record.quorvelGameMineTimeInfo)},
        {"quorvelGameOnedayPssTimeInfo", listed(record.quorvelGameOnedayPssTimeInfo)},
    };
}

} // namespace support
