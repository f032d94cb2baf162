#pragma once

#include "server/Answer.h"

#include <functional>
#include <string>

namespace game {

class GameRoot;

/// What a coupon gives, in the order of the reward's pictures.
enum class CouponReward { None, CashAndGold, Items, Passes, Cash, Materials };

/// Redeems the code. On "ok" its reward is granted before `done` hears of it.
void zkQuorvelGameCouponCheck(GameRoot& root, const std::string& code,
                              std::function<void(const Answer&, CouponReward)> done);

/// Grants the reward of a redemption whose answer came to the launch after a sudden end.
void carryOutCouponAnswer(GameRoot& root, const AnswerField& body);

} // namespace game
