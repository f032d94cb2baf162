#pragma once

#include "backend/Call.h"

/// The codes of the config, each good once for each player. The device grants the reward.
namespace backend::coupons {

Json redeem(const Call& call);

} // namespace backend::coupons
