/*
 * Ties each kind of request to the access it demands and the function that answers it. The entries
 * stand in the order of protocol::routes, so ruleFor can use the request's value as an index
 * without searching. It only hands out the entry: checking the access and calling the answer are
 * left to its caller.
 */
#include "backend/Rules.h"

#include "backend/Accounts.h"
#include "backend/Coupons.h"
#include "backend/HotPlace.h"
#include "backend/Market.h"
#include "backend/Missions.h"
#include "backend/Saves.h"
#include "backend/Stealing.h"

#include <algorithm>

namespace backend {
namespace {

using enum protocol::Request;

// A new request needs its entry at the position its route has, not simply at the end.
constexpr Rule rules[] = {
    {IDMake, Access::Anyone, accounts::create},
    {DataLoad, Access::KeyInForm, accounts::load},
    {CashPlus, Access::Owner, saves::addCash},
    {CashMinus, Access::Owner, saves::spendCash},
    {GoldPlus, Access::Owner, saves::addGold},
    {GoldMinus, Access::Owner, saves::spendGold},
    {ExpLevelUpdate, Access::Owner, saves::saveLevel},
    {DataSave, Access::Owner, saves::saveData},
    {TimeSave, Access::Owner, saves::saveTimes},
    {ItemSave, Access::Owner, saves::saveItems},
    {HotplaceJewelSaleLoad, Access::Owner, hotplace::loadSaleBoard},
    {HotplaceJewelStealLoad, Access::Owner, hotplace::loadStealBoard},
    {HotplaceMissionLoad, Access::Owner, hotplace::loadMissionBoard},
    {HotplaceRegister, Access::Owner, hotplace::registerOnBoard},
    {JewelSellRegister, Access::Owner, market::registerBox},
    {JewelSellLoad, Access::AnyPlayer, market::loadStand},
    {MissionRegister, Access::Owner, missions::registerSlot},
    {MissionLoad, Access::AnyPlayer, missions::loadSet},
    {JewelStealUserDataLoad, Access::AnyPlayer, stealing::loadTarget},
    {JewelStealUserSearch, Access::AnyPlayer, stealing::search},
    {JewelStealUserPwCheck, Access::AnyPlayer, stealing::checkGuess},
    {JewelBuyLoad, Access::Owner, market::loadBuyList},
    {JewelBuyProc, Access::Actor, market::buyBox},
    {JewelSellCancel, Access::Owner, market::withdrawBox},
    {JewelBuyGoldReceive, Access::Owner, market::collectGold},
    {MissionDone, Access::Actor, missions::completeSlot},
    {JewelStealUserLoad, Access::Owner, stealing::loadCandidates},
    {JewelStealLog, Access::Actor, stealing::recordTheft},
    {MissionDelete, Access::Owner, missions::deleteSet},
    {CouponCheck, Access::Owner, coupons::redeem},
};

// A missing, surplus or misplaced entry stops the build here, as the comparison covers length as
// well as order.
static_assert(std::ranges::equal(rules, protocol::routes, {}, &Rule::kind, &protocol::Route::request));

} // namespace

const Rule& ruleFor(protocol::Request kind) {
    // This relies on the routes following the order of the enumerators, and has no bounds check
    // for a value outside them.
    return rules[static_cast<std::size_t>(kind)];
}

} // namespace backend
