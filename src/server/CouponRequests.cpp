/*
 * Turns the server's coupon type into a reward and books it on the player's wallet and holdings. A
 * redemption during play and one whose answer reaches a later launch share `readReward` and
 * `grant`, so both give the same amounts. The amounts are fixed here; the server names just the
 * type.
 */
#include "server/CouponRequests.h"

#include "root/GameRoot.h"

#include <array>
#include <utility>

namespace game {
namespace {

/// By the server's `cType`, from 0.
constexpr std::array rewardsByType{CouponReward::CashAndGold, CouponReward::CashAndGold, CouponReward::Items,
                                   CouponReward::Passes,      CouponReward::Cash,        CouponReward::CashAndGold,
                                   CouponReward::CashAndGold, CouponReward::Materials};

CouponReward readReward(const AnswerField& body) {
    // The lower limit is negative so that an unknown type, below 0 or above 7, leaves the answer
    // sound and gives None. Type 3 gives Passes. A missing `cType` falls to the lowest amount, so
    // it gives None as well, but marks the answer faulty.
    const std::int64_t type = body["cType"].amount(-AnswerField::amountLimit);
    const bool known = type >= 0 && type < std::ssize(rewardsByType);
    return known ? rewardsByType.at(static_cast<std::size_t>(type)) : CouponReward::None;
}

void grant(GameRoot& root, CouponReward reward) {
    switch (reward) {
    // None is the enum's zero value, so a default-made reward passes through here without changing
    // the record.
    case CouponReward::None: break;
    case CouponReward::CashAndGold:
        root.wallet.gameCashPlusProc(100);
        root.wallet.gameGoldPlusProc(10000);
        break;
    case CouponReward::Items:
        root.holdings.itemPackagesPlusProc();
        root.wallet.gameGoldPlusProc(5000);
        break;
    case CouponReward::Passes:
        root.holdings.specialItemPlusProc(SpecialItem::MiningPass);
        root.holdings.specialItemPlusProc(SpecialItem::StealPass);
        break;
    case CouponReward::Cash: root.wallet.gameCashPlusProc(1000); break;
    case CouponReward::Materials: root.holdings.specialItemPlusProc(SpecialItem::MaterialPackage); break;
    }
}

} // namespace

void carryOutCouponAnswer(GameRoot& root, const AnswerField& body) {
    // The reward has to be read before `sound()` is asked, because reading is what sets the fault.
    if (const CouponReward reward = readReward(body); body.sound()) {
        grant(root, reward);
    }
}

void zkQuorvelGameCouponCheck(GameRoot& root, const std::string& code,
                              std::function<void(const Answer&, CouponReward)> done) {
    root.server.fetch(protocol::Request::CouponCheck,
                      {{"uid", root.record.quorvelGameUserNum}, {"cp", code}, {"log", "Coupon Use"}}, readReward,
                      [&root, done = std::move(done)](const Answer& answer, CouponReward reward) {
                          grant(root, reward);
                          done(answer, reward);
                      });
}

} // namespace game
