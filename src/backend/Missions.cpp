/*
 * Stores each player's missions by slot and hands them out as a set. A slot is filled by post,
 * shown by loadSet and closed by complete, which marks the row rather than deleting it. A finished
 * slot therefore still counts towards a full set, and its reward can still be read for the answer
 * to whoever completed it.
 */
#include "backend/Missions.h"

#include "backend/Players.h"
#include "economy/Tables.h"

namespace backend::missions {
namespace {

constexpr Range slots{1, protocol::missionSlotCount};
constexpr Range counts{1, game::tables::missionJewelCount(game::tables::currentLevelMaxNum)};
constexpr Range rewards{0, 9'999};

enum class SlotStatus { Open = 1, Done = 2 };

/// From a row that begins with kind, count, experience and Gold.
Json describeMission(const Rows& row) {
    Json mission;
    mission["typ"] = row.number(0);
    mission["cnt"] = row.number(1);
    mission["exp"] = row.number(2);
    mission["gold"] = row.number(3);
    return mission;
}

} // namespace

void post(World& world, UserNumber owner, std::int64_t slot, const Mission& mission) {
    // REPLACE deletes the old row first, so done and helper return to their column defaults
    // instead of passing to the new mission.
    world.database.run("REPLACE INTO missions (uid, slot, kind, count, exp, gold) VALUES (?, ?, ?, ?, ?, ?)", owner,
                       slot, mission.kind, mission.count, mission.exp, mission.gold);
}

bool complete(World& world, UserNumber owner, std::int64_t serial, UserNumber actor) {
    const bool isHelp = actor != owner;
    // The test for done IS NULL lets one caller win: a second attempt changes no row, returns
    // false and so files no second report.
    if (!world.database.run("UPDATE missions SET done = ?, helper = ? WHERE sn = ? AND uid = ? AND done IS NULL",
                            world.now, isHelp ? actor : 0, serial, owner)) {
        return false;
    }
    if (isHelp) {
        players::report(world.database, owner, players::Deed::Help, actor);
    }
    return true;
}

Json registerSlot(const Call& call) {
    const Form& form = call.form;
    const Mission mission{form.number("ty", jewelKinds), form.number("cn", counts), form.number("ex", rewards),
                          form.number("gd", rewards)};
    post(call.world, call.player, form.number("sl", slots), mission);
    return ok();
}

Json loadSet(const Call& call) {
    // LEFT JOIN keeps missions without a matching helper; an inner join would drop them and make a
    // full set look incomplete.
    Rows rows =
        call.world.database.query("SELECT kind, count, exp, missions.gold, slot, sn, done IS NOT NULL, helper, nick "
                                  "FROM missions LEFT JOIN players ON players.uid = helper WHERE missions.uid = ?",
                                  call.form.number("uid"));
    Json set = Json::object();
    while (rows.next()) {
        Json& slot = set[slotName(rows.number(4))] = describeMission(rows);
        slot["sn"] = rows.number(5);
        slot["status"] = rows.number(6) ? SlotStatus::Done : SlotStatus::Open;
        slot["actuid"] = rows.text(7);
        slot["act_nick"] = rows.text(8);
    }
    // A set is all or nothing: no slots at all gives notFound, and some but fewer than
    // missionSlotCount gives notEnough.
    if (std::ssize(set) < protocol::missionSlotCount) {
        return refused(set.empty() ? protocol::refusal::notFound : protocol::refusal::notEnough);
    }
    return ok("List", std::move(set));
}

Json completeSlot(const Call& call) {
    const std::int64_t serial = call.form.number("sn");
    // A mission that has been replaced meanwhile counts as complete too: that answer makes the game load the set again.
    if (!complete(call.world, call.form.number("uid"), serial, call.player)) {
        return refused(protocol::refusal::complete);
    }
    // The serial alone is enough here, as complete has just matched it with its owner.
    Rows mission = call.world.database.query("SELECT kind, count, exp, gold FROM missions WHERE sn = ?", serial);
    mission.next();
    return ok("info", describeMission(mission));
}

Json deleteSet(const Call& call) {
    call.world.database.run("DELETE FROM missions WHERE uid = ?", call.player);
    return ok();
}

} // namespace backend::missions
