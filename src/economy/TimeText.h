#pragma once

#include "platform/Shell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// "YYYY-MM-DD hh:mm:ss"
std::string clockText(const platform::LocalTime& time);

/// The seconds that a time text stands for, with 365 days to every year and 30 to every month. "0" and the empty text
/// count 0; any other text that is not a time text has no count.
std::optional<std::int64_t> secondCount(std::string_view timeText);

/// The text that reads back as this count. It need not be a calendar date: month 00 and day 00 occur.
std::string endTimeText(std::int64_t count);

/// "45", "2: 59", "23: 59: 59"; empty from 0 down. A larger unit appears only beyond its full amount, so 60 is "60".
std::string remainingTimeText(int seconds);

} // namespace game
