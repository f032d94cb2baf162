/*
 * Turns times into fixed-width text and back by way of one table of six fields, and writes short
 * countdown texts by a rule of their own. Writing and reading walk the same table, so a change to
 * a field's separator, width or length in seconds affects both alike.
 */
#include "economy/TimeText.h"

#include <array>

namespace game {

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

/// One of the six numbers of a time text.
struct Field {
    std::string_view before;
    std::size_t digits;
    std::int64_t seconds;
};

// Largest unit first: endTimeText carries each remainder on to the next field, so the order
// matters.
constexpr std::array<Field, 6> fields{{
    {"", 4, std::int64_t{365} * day},
    {"-", 2, std::int64_t{30} * day},
    {"-", 2, day},
    {" ", 2, hour},
    {":", 2, minute},
    {":", 2, 1},
}};

std::string written(const Field& field, std::int64_t value) {
    std::string digits = std::to_string(value);
    // Pads short values only, so 7 in a two-digit field becomes 07, while a longer value is kept
    // whole rather than cut.
    if (digits.size() < field.digits) {
        digits.insert(0, field.digits - digits.size(), '0');
    }
    return std::string(field.before) + digits;
}

} // namespace

std::string clockText(const platform::LocalTime& time) {
    // Matched to the fields by position, so both lists must keep the same order.
    const std::array values{time.year, time.month, time.day, time.hour, time.minute, time.second};
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        text += written(fields.at(i), values.at(i));
    }
    return text;
}

std::optional<std::int64_t> secondCount(std::string_view timeText) {
    if (timeText.empty() || timeText == "0") {
        return 0;
    }
    std::int64_t count = 0;
    for (const Field& field : fields) {
        if (!timeText.starts_with(field.before) || timeText.size() < field.before.size() + field.digits) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (const char digit : timeText.substr(field.before.size(), field.digits)) {
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            value = value * 10 + (digit - '0');
        }
        // For example, 0001-02-03 04:05:06 counts 365 + 60 + 3 = 428 days and 14706 seconds,
        // 36993906 in all.
        count += value * field.seconds;
        timeText.remove_prefix(field.before.size() + field.digits);
    }
    return count;
}

std::string endTimeText(std::int64_t count) {
    std::string text;
    for (const Field& field : fields) {
        // 364 days give year 0, then 364 / 30 = month 12 and day 4, written 0000-12-04 00:00:00,
        // which secondCount reads back as 364 days.
        text += written(field, count / field.seconds);
        count %= field.seconds;
    }
    return text;
}

std::string remainingTimeText(int seconds) {
    if (seconds <= 0) {
        return "";
    }
    std::string text;
    int rest = seconds;
    for (const int unit : {day, hour, minute}) {
        // Compares the whole time, not the rest, so that zero units in the middle are kept: 86401
        // gives "1: 0: 0: 1". At exactly 3600 the hour is left out and the text is "60: 0".
        if (seconds > unit) {
            text += std::to_string(rest / unit) + ": ";
            rest %= unit;
        }
    }
    return text + std::to_string(rest);
}

} // namespace game
