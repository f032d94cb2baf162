/*
 * Holds the shop's fixed data: items in three groups, the order of their rows, and the Gold
 * packages. The enum values double as positions in the tables and in the player's held counts, and
 * numbering starts at 1 throughout. An ItemId names an item by group and number; item() finds its
 * data, and shopRow() finds its row in the item tab. Enums, tables and row order therefore have to
 * be changed together.
 */
#pragma once

#include "root/Numbered.h"
#include "root/Text.h"

#include <string_view>

namespace game {

enum class Currency { Cash = 1, Gold };

enum class ItemGroup { Special = 1, Mine, Vault };
// The order must follow gameSpecialItems, since a shop number is the same value as its enum entry.
// Row 3 is the material package in both.
enum class SpecialItem { MiningPass = 1, StealPass, MaterialPackage, MineItemPackage, VaultItemPackage };
// Holdings casts these to indexes into the held counts, so moving an entry would give a player's
// counts to other items.
enum class MineItem { Dynamite = 1, SpeedUp, IncreaseTime, DoubleMinerals };
enum class VaultItem { RevealDigit = 1, HighLowHint, DoubleLoot };

} // namespace game

/// What the shop sells.
namespace game::tables {

// These three counts size the tables and the row list, and shopRow() adds them up to find where a
// group begins.
inline constexpr int gameSpecialItemMaxNum = 5;
inline constexpr int gameMineItemMaxNum = 4;
inline constexpr int gameVaultItemMaxNum = 3;

/// In seconds.
inline constexpr int oneDayPassTime = 86400;

struct Item {
    Text name;
    Currency currency;
    // The price of the whole purchase in the currency above, not of one piece: dynamite costs 800
    // Gold for 10, or 80 each.
    int price;
    /// What one purchase grants.
    int pieces;
    Text explanation;
};

// For the packages, pieces says 1 while the contents come from Holdings. The mining package gives
// 10 of each mine item for 10000 Gold, which bought one by one would cost 800 + 4000 + 3000 + 4000
// = 11800.
inline constexpr Numbered<Item, gameSpecialItemMaxNum> gameSpecialItems{{
    {{"채굴 1일권", "Mining 1-day pass"},
     Currency::Cash,
     100,
     1,
     {"24시간 동안 쿨타임없이 채굴 이용 가능", "Mining available for 24 hours without cool time"}},
    {{"보석 스틸 1일권", "Jewel Steel 1-day pass"},
     Currency::Cash,
     100,
     1,
     {"24시간 동안 쿨타임없이 보석 스틸 가능", "Jewel Steel available for 24 hours without cooldown"}},
    {{"재료 패키지", "Material package"}, Currency::Cash, 50, 1, {"전체 재료 1개씩 획득", "Acquire 1 full material"}},
    {{"채굴 아이템 패키지", "Mining item package"},
     Currency::Gold,
     10000,
     1,
     {"채굴 아이템 패키지", "Mining item package"}},
    {{"금고 아이템 패키지", "Safe item package"}, Currency::Gold, 5000, 1, {"금고 아이템 패키지", "Safe item package"}},
}};

inline constexpr Numbered<Item, gameMineItemMaxNum> gameMineItems{{
    {{"다이너마이트", "Dynamite"},
     Currency::Gold,
     800,
     10,
     {"장애물 제거(터치해서 사용), 장애물 픽업하면 아이템 깜빡임",
      "Obstacle removal(touch to use), pick up of obstacles item flicker"}},
    {{"스피드 업", "Speed up"},
     Currency::Gold,
     4000,
     10,
     {"채굴 픽업 스피드 향상(보유한 상태라면 자동 사용)", "improved mining pick-up speed(automatic use if held)"}},
    {{"시간 증가", "Increase time"},
     Currency::Gold,
     3000,
     10,
     {"채굴 시간 5초 증가(보유한 상태라면 자동 사용)", "mining time increased by 5 seconds(automatic use if held)"}},
    {{"획득 광물 2배", "Double minerals"},
     Currency::Gold,
     4000,
     10,
     {"광물 2배로 획득 함(보유한 상태라면 자동 사용)", "doubled minerals(Automatic use if held)"}},
}};

// The safe package adds these pieces for 5000 Gold, against 3000 + 1000 + 1500 = 5500 for the
// three bought singly.
inline constexpr Numbered<Item, gameVaultItemMaxNum> gameVaultItems{{
    {{"번호 1개 노출", "Number 1 exposure"},
     Currency::Gold,
     3000,
     10,
     {"비밀번호 1개를 노출(아이템 터치해서 사용)", "Exposing 1 password (use the item by touching it)"}},
    {{"번호 힌트(High/Low)", "Number hint (High / Low)"},
     Currency::Gold,
     1000,
     10,
     {"비밀번호가 5이하인지 5이상인지 힌트(아이템 터치해서 사용)",
      "Hint whether the password is 5 or less or 5 or more (using the item by touching it)"}},
    {{"획득 광물 2배", "Double minerals"},
     Currency::Gold,
     1500,
     10,
     {"금고 열기 성공 시 획득 광물 2배(보유한 상태라면 자동 사용)",
      "Doubles of the minerals obtained when opening a safe (automatically used if held)"}},
}};

/// An item's group and its number in that group.
struct ItemId {
    ItemGroup group;
    // Counted from 1 within the group, so the same number means different items in different
    // groups.
    int number;
};

// The number is not checked against the group's size here, and a group that is neither Special nor
// Mine is read as Vault.
constexpr const Item& item(ItemId id) {
    if (id.group == ItemGroup::Special) {
        return gameSpecialItems[id.number];
    }
    return id.group == ItemGroup::Mine ? gameMineItems[id.number] : gameVaultItems[id.number];
}

/// The rows of the shop's item tab.
inline constexpr Numbered<ItemId, gameSpecialItemMaxNum + gameMineItemMaxNum + gameVaultItemMaxNum> shopItems{{
    {ItemGroup::Special, 1},
    {ItemGroup::Special, 2},
    {ItemGroup::Special, 3},
    {ItemGroup::Special, 4},
    {ItemGroup::Special, 5},
    {ItemGroup::Mine, 1},
    {ItemGroup::Mine, 2},
    {ItemGroup::Mine, 3},
    {ItemGroup::Mine, 4},
    {ItemGroup::Vault, 1},
    {ItemGroup::Vault, 2},
    {ItemGroup::Vault, 3},
}};

// The inverse of shopItems, which must keep its groups in this order with their numbers rising.
// The second mine item has 5 rows before its group, so it is row 5 + 2 = 7; the third vault item
// is row 9 + 3 = 12.
constexpr int shopRow(ItemId id) {
    constexpr Numbered<int, 3> rowsBefore{{0, gameSpecialItemMaxNum, gameSpecialItemMaxNum + gameMineItemMaxNum}};
    return rowsBefore[static_cast<int>(id.group)] + id.number;
}

struct GoldPackage {
    // Plain text and not a Text, because the name reads the same in both languages.
    std::string_view name;
    Text explanation;
    int cashPrice;
    int gold;
};

// The first four give 100 Gold for each Cash, and the last gives 150: 1000 Cash for 150000 Gold.
// The amounts are repeated in the names and explanations, so a change has to be made in each.
inline constexpr Numbered<GoldPackage, 5> shopGoldPackages{{
    {"GOLD 2000", {"GOLD 2000충전", "GOLD 2000charge"}, 20, 2000},
    {"GOLD 5000", {"GOLD 5000충전", "GOLD 5000charge"}, 50, 5000},
    {"GOLD 10000", {"GOLD 10000충전", "GOLD 10000charge"}, 100, 10000},
    {"GOLD 50000", {"GOLD 50000충전", "GOLD 50000charge"}, 500, 50000},
    {"GOLD 150000", {"GOLD 150000충전", "GOLD 150000charge"}, 1000, 150000},
}};

} // namespace game::tables
