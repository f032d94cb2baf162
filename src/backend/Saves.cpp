#include "backend/Saves.h"

#include "backend/Record.h"

namespace backend::saves {
namespace {

constexpr std::int64_t largestChange = 1'000'000'000;
constexpr Range gain{0, largestChange};
constexpr Range spending{-largestChange, 0};

/// A balance may dip below zero, because a spending can overtake the gain that paid for it. It never goes beyond what
/// the game can read back.
Json changeWallet(const Call& call, std::string_view variable, std::int64_t cash, std::int64_t gold) {
    if (!call.world.database.run("UPDATE players SET cash = cash + ?1, gold = gold + ?2 "
                                 "WHERE uid = ?3 AND abs(cash + ?1) <= ?4 AND abs(gold + ?2) <= ?4",
                                 cash, gold, call.player, protocol::largestAmount)) {
        rejectVariable(variable);
    }
    return ok();
}

Json save(const Call& call, record::Section section) {
    for (const record::Field& field : record::fields) {
        if (field.section != section) {
            continue;
        }
        const std::string& value = call.form.text(field.name);
        // Empty means unchanged, but level and experience always travel together.
        if (value.empty() && section != record::Info) {
            continue;
        }
        if (!record::isValid(field, value)) {
            rejectVariable(field.name);
        }
        record::write(call.world.database, call.player, field, value, call.stamp);
    }
    return ok();
}

} // namespace

Json addCash(const Call& call) {
    return changeWallet(call, "dr", call.form.number("dr", gain), 0);
}

Json spendCash(const Call& call) {
    return changeWallet(call, "dr", call.form.number("dr", spending), 0);
}

Json addGold(const Call& call) {
    return changeWallet(call, "gd", 0, call.form.number("gd", gain));
}

Json spendGold(const Call& call) {
    return changeWallet(call, "gd", 0, call.form.number("gd", spending));
}

Json saveLevel(const Call& call) {
    return save(call, record::Info);
}

Json saveData(const Call& call) {
    return save(call, record::Data);
}

Json saveTimes(const Call& call) {
    return save(call, record::Time);
}

Json saveItems(const Call& call) {
    return save(call, record::Item);
}

} // namespace backend::saves
