/*
 * Checks, reads and writes the fields of a player's record, each kept as one comma-separated text.
 * Field says how many entries there are and what each may be, and a field that was never written
 * has no row and reads as its default. Writing checks nothing itself, so isValid has to come first
 * for values from outside.
 */
#include "backend/Record.h"

#include <algorithm>
#include <vector>

namespace backend::record {
namespace {

std::vector<std::string_view> entriesOf(std::string_view list) {
    std::vector<std::string_view> entries;
    // An empty entry counts, even at the end: "1," gives "1" and "", and an empty list gives one
    // empty entry. The views point into the list, which must outlive them.
    for (std::size_t start = 0; start <= list.size(); start += entries.back().size() + 1) {
        entries.push_back(list.substr(start, list.find(',', start) - start));
    }
    return entries;
}

/// The game counts every month as 30 days, so an end time looks like a date but need not be one.
bool isEndTime(std::string_view text) {
    constexpr std::string_view pattern = "####-##-## ##:##:##";
    const auto fits = [](char character, char wanted) {
        return wanted == '#' ? character >= '0' && character <= '9' : character == wanted;
    };
    return text.empty() || text == "0" || std::ranges::equal(text, pattern, fits);
}

bool isValidEntry(const Field& field, std::string_view entry, bool isFirst) {
    constexpr Range numberLength{1, 19};
    switch (field.shape) {
    case EndTimes: return isEndTime(entry);
    case Password: return isDigits(entry, field.range);
    default:
        return isDigits(entry, numberLength) &&
               parseNumber(entry, isFirst ? field.firstRange.value_or(field.range) : field.range);
    }
}

std::string defaultOf(const Field& field) {
    std::string value(field.firstDefault);
    // With length 3, the defaults "1" and "0" make "1,0,0", while empty ones make ",,", which is
    // three empty end times.
    for (int entry = 2; entry <= field.length; ++entry) {
        value.append(",").append(field.laterDefault);
    }
    return value;
}

} // namespace

bool isValid(const Field& field, std::string_view value) {
    const std::vector<std::string_view> entries = entriesOf(value);
    // The first entry is known by its address, so the lambda must take a reference, not a copy.
    return std::ssize(entries) == field.length && std::ranges::all_of(entries, [&](const std::string_view& entry) {
               return isValidEntry(field, entry, &entry == entries.data());
           });
}

std::string read(Database& database, UserNumber player, const Field& field) {
    Rows row = database.query("SELECT value FROM fields WHERE uid = ? AND name = ?", player, field.name);
    return row.next() ? row.text(0) : defaultOf(field);
}

std::int64_t readNumber(Database& database, UserNumber player, const Field& field, std::int64_t entry) {
    const std::string value = read(database, player, field);
    return parseNumber(entriesOf(value).at(entry - 1), anyIdentifier).value();
}

void write(Database& database, UserNumber player, const Field& field, std::string_view value,
           std::optional<Stamp> stamp) {
    const auto [run, n] = stamp.value_or(Stamp{});
    // Within one run a lower n loses: with 7 stored, 5 changes nothing, while 7 or 8 replaces the
    // value. Another run replaces whatever is there.
    database.run("INSERT INTO fields (uid, name, value, run, n) VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT DO UPDATE SET value = ?3, run = ?4, n = ?5 WHERE run != ?4 OR n <= ?5",
                 player, field.name, value, run, n);
}

} // namespace backend::record
