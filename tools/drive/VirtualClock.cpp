/*
 * Turns the clock's count of frames into a calendar date and time of day, and reads a starting
 * time from text.
 */
#include "drive/VirtualClock.h"

#include <algorithm>

namespace drive {

using namespace std::chrono;

platform::LocalTime VirtualClock::localTime() const {
    // Rounds down rather than towards zero, so that the time left over is not negative before 1970
    // either.
    const local_days midnight = floor<days>(now());
    const year_month_day date(midnight);
    const hh_mm_ss time(now() - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::optional<local_seconds> parseTime(const std::string& text) {
    constexpr std::string_view form = "0000-00-00 00:00:00";
    const auto suits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // A 0 in the form stands for a digit, other characters for themselves, and the lengths must
    // agree. The number reading below relies on this.
    if (!std::ranges::equal(text, form, suits)) {
        return std::nullopt;
    }
    // Reading stops at the first character that is no digit, so field(5) of "2024-02-30 10:00:00"
    // gives 2.
    const auto field = [&text](std::size_t start) { return std::stoi(text.substr(start)); };
    const year_month_day date = year(field(0)) / field(5) / field(8);
    // The form lets February 30 and 24:00:00 through; they are refused here, before the date is
    // converted.
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) {
        return std::nullopt;
    }
    return local_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));
}

} // namespace drive
