#pragma once

#include "economy/PlayerRecord.h"

#include <string>
#include <utility>
#include <vector>

namespace support {

using WireFields = std::vector<std::pair<std::string, std::string>>;

/// The game's own record, field by field as it travels: the wallet, the level and everything that saves replace whole
/// but the end times.
WireFields wireFields(const game::PlayerRecord& record);

/// The end times of the crafts, of the mine areas' cooldowns and of the one-day passes, as they travel.
WireFields wireEndTimes(const game::PlayerRecord& record);

} // namespace support
