#include "backend/Stealing.h"

#include "backend/Players.h"
#include "backend/Record.h"

#include <algorithm>
#include <vector>

namespace backend::stealing {
namespace {

constexpr Range guesses{0, 9999};

/// A right guess stands for a theft record for this long: far longer than a thief can spend in the loot.
constexpr std::int64_t crackKeptSeconds = 24 * 60 * 60;
/// The unused right guesses kept for one thief at one vault. Play makes one a day.
constexpr std::int64_t cracksKeptPerVault = 8;

void rememberCrack(World& world, UserNumber thief, UserNumber victim) {
    Database& database = world.database;
    database.run("DELETE FROM cracks WHERE made <= ?", world.now - crackKeptSeconds);
    database.run("INSERT INTO cracks (thief, victim, made) VALUES (?, ?, ?)", thief, victim, world.now);
    database.run("DELETE FROM cracks WHERE thief = ? AND victim = ? AND id NOT IN "
                 "(SELECT id FROM cracks WHERE thief = ? AND victim = ? ORDER BY id DESC LIMIT ?)",
                 thief, victim, thief, victim, cracksKeptPerVault);
}

/// Uses up the oldest right guess that still stands, if there is one.
bool useCrack(World& world, UserNumber thief, UserNumber victim) {
    return world.database.run("DELETE FROM cracks WHERE id = (SELECT id FROM cracks "
                              "WHERE thief = ? AND victim = ? AND made > ? ORDER BY id LIMIT 1)",
                              thief, victim, world.now - crackKeptSeconds);
}

} // namespace

Json loadCandidates(const Call& call) {
    Database& database = call.world.database;
    const UserNumber newest = database.number("SELECT max(uid) FROM players").value();
    const std::int64_t wanted = std::min(call.form.number("nu", {1, protocol::stealCandidateCount}), newest - 1);

    std::vector<UserNumber> taken{call.player};
    Json candidates = Json::array();
    while (std::ssize(candidates) < wanted) {
        const UserNumber drawn = call.world.roll({1, newest});
        if (std::ranges::count(taken, drawn) == 0) {
            taken.push_back(drawn);
            candidates.push_back(players::introduce(database, drawn));
        }
    }
    return ok("info", std::move(candidates));
}

Json search(const Call& call) {
    const UserNumber target = call.form.number("uid");
    if (!players::exists(call.world.database, target)) {
        return refused(protocol::refusal::notFound);
    }
    return ok("info", players::introduce(call.world.database, target));
}

Json loadTarget(const Call& call) {
    Database& database = call.world.database;
    const UserNumber target = call.form.number("uid");
    if (!players::exists(database, target)) {
        return refused(protocol::refusal::notFound);
    }
    // The thief's device needs the password for its hint items.
    std::string wrapped = call.world.rollDigits(protocol::passwordFillerLength);
    wrapped += record::read(database, target, record::password);
    wrapped += call.world.rollDigits(protocol::passwordFillerLength);
    return ok("info", {{record::jewels.name, record::read(database, target, record::jewels)},
                       {record::vaultLevel.name, record::readNumber(database, target, record::vaultLevel)},
                       {record::password.name, wrapped}});
}

Json checkGuess(const Call& call) {
    Database& database = call.world.database;
    const UserNumber target = call.form.number("uid");
    const std::int64_t guess = call.form.number("pw", guesses);
    if (!players::exists(database, target)) {
        return refused(protocol::refusal::notFound);
    }
    // A guess travels as a number, so 7 opens "07".
    if (guess != record::readNumber(database, target, record::password)) {
        return refused("WrongPassword");
    }
    if (target != call.player) {
        rememberCrack(call.world, call.player, target);
    }
    return ok();
}

Json recordTheft(const Call& call) {
    const UserNumber target = call.form.number("uid");
    call.form.number("sn", jewelKinds); // checked, though no screen ever shows it
    if (target == call.player) {
        rejectVariable("uid");
    }
    if (!players::exists(call.world.database, target)) {
        return refused(protocol::refusal::notFound);
    }
    // Only a thief who has just opened the vault can say that they robbed it.
    if (!useCrack(call.world, call.player, target)) {
        return refused("NotCracked");
    }
    players::report(call.world.database, target, players::Deed::Theft, call.player);
    return ok();
}

} // namespace backend::stealing
