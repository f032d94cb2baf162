#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// The names that the game and its server agree on; docs/protocol.md describes the exchanges.
namespace protocol {

enum class Request {
    IDMake,
    DataLoad,
    CashPlus,
    CashMinus,
    GoldPlus,
    GoldMinus,
    ExpLevelUpdate,
    DataSave,
    TimeSave,
    ItemSave,
    HotplaceJewelSaleLoad,
    HotplaceJewelStealLoad,
    HotplaceMissionLoad,
    HotplaceRegister,
    JewelSellRegister,
    JewelSellLoad,
    MissionRegister,
    MissionLoad,
    JewelStealUserDataLoad,
    JewelStealUserSearch,
    JewelStealUserPwCheck,
    JewelBuyLoad,
    JewelBuyProc,
    JewelSellCancel,
    JewelBuyGoldReceive,
    MissionDone,
    JewelStealUserLoad,
    JewelStealLog,
    MissionDelete,
    CouponCheck,
};

/// Where a kind of request is posted.
struct Route {
    Request request;
    std::string_view path;
};

/// In the order of `Request`. Number 9 is not used.
inline constexpr std::array<Route, 30> routes{{
    {Request::IDMake, "/Steal/Make_id"},
    {Request::DataLoad, "/Steal/Load_Info"},
    {Request::CashPlus, "/Steal/func_No1"},
    {Request::CashMinus, "/Steal/func_No2"},
    {Request::GoldPlus, "/Steal/func_No3"},
    {Request::GoldMinus, "/Steal/func_No4"},
    {Request::ExpLevelUpdate, "/Steal/func_No5"},
    {Request::DataSave, "/Steal/func_No6"},
    {Request::TimeSave, "/Steal/func_No7"},
    {Request::ItemSave, "/Steal/func_No8"},
    {Request::HotplaceJewelSaleLoad, "/Steal/func_No10"},
    {Request::HotplaceJewelStealLoad, "/Steal/func_No11"},
    {Request::HotplaceMissionLoad, "/Steal/func_No12"},
    {Request::HotplaceRegister, "/Steal/func_No13"},
    {Request::JewelSellRegister, "/Steal/func_No14"},
    {Request::JewelSellLoad, "/Steal/func_No15"},
    {Request::MissionRegister, "/Steal/func_No16"},
    {Request::MissionLoad, "/Steal/func_No17"},
    {Request::JewelStealUserDataLoad, "/Steal/func_No18"},
    {Request::JewelStealUserSearch, "/Steal/func_No19"},
    {Request::JewelStealUserPwCheck, "/Steal/func_No20"},
    {Request::JewelBuyLoad, "/Steal/func_No21"},
    {Request::JewelBuyProc, "/Steal/func_No22"},
    {Request::JewelSellCancel, "/Steal/func_No23"},
    {Request::JewelBuyGoldReceive, "/Steal/func_No24"},
    {Request::MissionDone, "/Steal/func_No25"},
    {Request::JewelStealUserLoad, "/Steal/func_No26"},
    {Request::JewelStealLog, "/Steal/func_No27"},
    {Request::MissionDelete, "/Steal/func_No28"},
    {Request::CouponCheck, "/Steal/func_No29"},
}};

constexpr std::string_view path(Request request) {
    return routes[static_cast<std::size_t>(request)].path;
}

constexpr std::optional<Request> requestAt(std::string_view wantedPath) {
    for (const Route& route : routes) {
        if (route.path == wantedPath) {
            return route.request;
        }
    }
    return std::nullopt;
}

/// Every request but account creation and the load of the record is numbered, and must prove who sends it.
constexpr bool isNumbered(Request request) {
    return request != Request::IDMake && request != Request::DataLoad;
}

/// `Authorization: Bearer <user key>`
inline constexpr std::string_view authorizationHeader = "Authorization";
inline constexpr std::string_view bearerPrefix = "Bearer ";

/// `Idempotency-Key: <run>-<n>`: `run` is 1 to 64 letters and digits, drawn at each launch, and `n` counts that
/// launch's requests. A resend repeats both.
inline constexpr std::string_view idempotencyHeader = "Idempotency-Key";

/// The values of an answer's `result`.
namespace result {
inline constexpr std::string_view ok = "ok";
inline constexpr std::string_view error = "error";
} // namespace result

/// The values of an answer's `message` on which the game acts.
namespace refusal {
inline constexpr std::string_view soldOut = "SoldOut";
inline constexpr std::string_view notEnough = "NotEnough";
inline constexpr std::string_view notFound = "NotFound";
inline constexpr std::string_view complete = "Complete";
inline constexpr std::string_view notFoundCoupon = "NotFoundCoupon";
inline constexpr std::string_view usedCoupon = "UseCounpon";
} // namespace refusal

/// The entries of each list of the player's record.
inline constexpr int kindListLength = 17; // jewels, materials, minerals, machines and their end times
inline constexpr int achievementListLength = 15;
inline constexpr int itemListLength = 10;
inline constexpr int costumeHoldListLength = 10;
inline constexpr int costumeEquipListLength = 5;
inline constexpr int passListLength = 5;

inline constexpr int saleBoxCount = 4;
inline constexpr int missionSlotCount = 5;
inline constexpr int boardCount = 3;
inline constexpr int boardLength = 15;
inline constexpr int buyListLength = 8;
inline constexpr int stealCandidateCount = 6;

/// In characters, not bytes.
inline constexpr int nicknameMaxLength = 16;

/// The most that an entry of a counted list may hold, and the largest balance either way: the game reads no more, so
/// the server keeps no more. 17 counts still add up within an `int`.
inline constexpr int largestCount = 100'000'000;
inline constexpr std::int64_t largestAmount = 1'000'000'000'000'000;

/// A steal target's password travels between this many meaningless characters on each side.
inline constexpr int passwordFillerLength = 8;

} // namespace protocol
