/*
 * Keeps residents in the same tables as real players, told apart by a NULL key_hash. Their user
 * numbers are gathered in numbers_ by moveIn, and while that is empty catchUp and callOn do
 * nothing. A round of catchUp has a fixed order: stands and missions are refilled, unseen boxes
 * get a time of purchase, boxes whose time has come are sold, and the boards may gain a name.
 * callOn instead acts on one player. Draws come from the World's generator and times are compared
 * with its `now`.
 */
#include "backend/Residents.h"

#include "backend/GameServer.h"
#include "backend/HotPlace.h"
#include "backend/Market.h"
#include "backend/Missions.h"
#include "backend/Players.h"
#include "backend/Record.h"
#include "economy/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace backend {
namespace {

namespace tables = game::tables;

/// Who a resident is. The rest of the record follows from the level, or is drawn.
struct Character {
    std::string_view nickname;
    int level;
};

// The position is the index that create() is given. A stored resident keeps the record it was
// created with, so a change here reaches only residents created later.
constexpr Character characters[] = {
    {"두더지대장", 3}, {"Pebbles", 1},    {"반짝이", 7},     {"CopperJoe", 2},   {"곡괭이소녀", 12}, {"RubyRose", 18},
    {"돌쇠", 4},       {"Nugget", 5},     {"금맥찾는곰", 9}, {"OldLantern", 15}, {"새벽이슬", 2},    {"DustyBoots", 6},
    {"보석여왕", 20},  {"Flint", 3},      {"감자광부", 1},   {"OpalOwl", 13},    {"은하수", 10},     {"CartRider", 4},
    {"호박등불", 5},   {"MissTopaz", 14}, {"산호초", 8},     {"Dynamo", 11},     {"졸린고양이", 3},  {"IronMabel", 2},
    {"금고지기", 17},  {"QuietFox", 7},   {"달빛망치", 6},   {"Gravel Gus", 1},  {"꼬마석탄", 4},    {"DeepDelver", 19},
};
// create() wraps its index at usualResidentCount, so a shorter array would be read past its end
// and a longer one would have characters that never appear.
static_assert(std::size(characters) == usualResidentCount);

constexpr std::int64_t minute = 60;
// The due time of a box that no resident will buy. It is a number because NULL means unseen, which
// would bring the box back for appraisal in every round.
constexpr std::int64_t never = anyIdentifier.max;

constexpr hotplace::Board boards[] = {hotplace::Board::Sale, hotplace::Board::Steal, hotplace::Board::Mission};
constexpr int boardChanceOnMovingIn = 15;
constexpr int boardChanceEachRound = 10;

constexpr int boxesOnSale = 3;
constexpr Range percentOfWorthAsked{80, 110};
/// A sold box or a completed mission stays in view this long before it is replaced.
constexpr std::int64_t restockDelay = 10 * minute;

/// A box is bought some minutes after it went on sale, and a minute later for each Gold above its worth.
constexpr Range buyingDelay{3 * minute, 8 * minute};
/// As far as the game lets a seller raise the price.
constexpr std::int64_t highestMarkup = 50;

constexpr std::int64_t shortestAbsence = 30 * minute;
constexpr int helpChance = 50;
constexpr int theftChance = 35;

int highestKindAt(int level) {
    return std::min(level, tables::jewelMachineMaxNum);
}

int levelOf(World& world, UserNumber player) {
    return static_cast<int>(record::readNumber(world.database, player, record::level));
}

/// Every first slot is for beginners, who have only kind 1, and every second for those who have just moved on.
int kindForSlot(World& world, int slot, int level) {
    constexpr int earlyKinds = 3;
    // At level 12, slot 1 gives kind 1, slot 2 draws from 1 to 3, and slot 3 from 1 to 12 or the
    // highest kind there is, if that is lower.
    const int highest = slot == 1 ? 1 : highestKindAt(slot == 2 ? std::min(level, earlyKinds) : level);
    return static_cast<int>(world.roll({1, highest}));
}

// Lists a count for each kind, in order and separated by commas. Kinds up to two above the level
// get 1 to 15 and later ones 0, so a resident of level 1 owns kinds 1 to 3.
std::string drawJewels(World& world, int level) {
    std::string list;
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        list += kind > 1 ? "," : "";
        list += std::to_string(kind <= highestKindAt(level + 2) ? world.roll({1, 15}) : 0);
    }
    return list;
}

std::string drawCostume(World& world) {
    const std::int64_t cap = world.roll({1, tables::costumeCapMaxNum});
    const std::int64_t glasses = world.roll({0, tables::costumeCapMaxNum});
    return std::to_string(cap) + ',' + std::to_string(glasses) + ",0,0,0";
}

} // namespace

// Call this once, since a second call would append the same numbers again. Creation goes on from
// the number of stored residents: with 20 stored and a count of 30, it adds those of index 20 to
// 29. With a count below the stored number, the remaining residents keep their rows but take no
// part.
void Residents::moveIn(int count) {
    for (Rows rows =
             world_.database.query("SELECT uid FROM players WHERE key_hash IS NULL ORDER BY uid LIMIT ?", count);
         rows.next();) {
        numbers_.push_back(rows.number(0));
    }
    for (int index = static_cast<int>(numbers_.size()); index < count; ++index) {
        numbers_.push_back(create(index));
    }
}

void Residents::catchUp() {
    // The distance counts either way, since the clock can be set back.
    if (numbers_.empty() || (lastRound_ && std::abs(world_.now - *lastRound_) < minute)) {
        return;
    }
    lastRound_ = world_.now;

    for (const UserNumber resident : numbers_) {
        restockStand(resident);
        renewMissions(resident);
    }
    // This comes after the restocking, so that the residents' new boxes are marked at once, and
    // before the sale, so that a box that became due while the server was off is bought in this
    // same round.
    appraiseNewBoxes();
    // No particular resident is the buyer. `changed` becomes the present time, not the due time,
    // so the delay before a sold box is cleared away starts now.
    world_.database.run("UPDATE boxes SET sold = 1, changed = ?1 WHERE NOT sold AND resident_due <= ?1", world_.now);
    for (const hotplace::Board board : boards) {
        if (world_.chance(boardChanceEachRound)) {
            hotplace::pin(world_.database, board, anyone());
        }
    }
}

void Residents::callOn(UserNumber player) {
    Database& database = world_.database;
    // The absence is counted from `visited`, so this must run before a load sets that to the
    // present. An unknown player gives an empty optional, which compares less than any number and
    // so ends here too.
    if (numbers_.empty() ||
        database.number("SELECT ? - visited FROM players WHERE uid = ?", world_.now, player) < shortestAbsence) {
        return;
    }
    const auto openMission = database.number("SELECT sn FROM missions WHERE uid = ? AND done IS NULL", player);
    if (openMission && world_.chance(helpChance)) {
        missions::complete(world_, player, *openMission, anyone());
    }
    if (world_.chance(theftChance)) {
        players::report(database, player, players::Deed::Theft, anyone());
    }
}

UserNumber Residents::create(int index) {
    // Indexes past the table use it again with a number added: index 31 becomes "Pebbles2".
    const auto [name, level] = characters[index % usualResidentCount];
    const int namesakes = index / usualResidentCount;
    const std::string nickname = std::string(name) + (namesakes > 0 ? std::to_string(namesakes + 1) : "");
    // Halving rounds down, so level 1 would give 0 and is raised to 1. The password drawn below
    // takes its length from this level.
    const int vaultLevel = std::clamp(level / 2, 1, tables::vaultUpgradeMaxLevelNum);

    Database& database = world_.database;
    const UserNumber resident =
        players::add(world_, nickname, world_.rollDigits(tables::vaultPasswordLength(vaultLevel)), std::nullopt);
    record::write(database, resident, record::level, std::to_string(level));
    record::write(database, resident, record::vaultLevel, std::to_string(vaultLevel));
    record::write(database, resident, record::jewels, drawJewels(world_, level));
    record::write(database, resident, record::costume, drawCostume(world_));
    for (const hotplace::Board board : boards) {
        // Taking the boards in turn leaves none empty, whatever is drawn.
        if (board == boards[index % protocol::boardCount] || world_.chance(boardChanceOnMovingIn)) {
            hotplace::pin(database, board, resident);
        }
    }
    return resident;
}

void Residents::restockStand(UserNumber resident) {
    Database& database = world_.database;
    // A sold box holds its slot until this removes it, and the slot must be free before the loop
    // can offer a new box there.
    database.run("DELETE FROM boxes WHERE uid = ? AND sold AND changed <= ?", resident, world_.now - restockDelay);
    for (int slot = 1; slot <= boxesOnSale; ++slot) {
        if (database.number("SELECT 1 FROM boxes WHERE uid = ? AND slot = ?", resident, slot)) {
            continue;
        }
        const int kind = kindForSlot(world_, slot, levelOf(world_, resident));
        const std::int64_t count = world_.roll({tables::jewelSaleMinNum, tables::jewelSaleMaxNum});
        // Dividing last keeps the rounding to a single step: goods worth 21 at 85 percent cost
        // 1785 / 100, which is 17.
        const std::int64_t price = count * tables::jewelPrice(kind, 1) * world_.roll(percentOfWorthAsked) / 100;
        market::putOnSale(world_, resident, slot, {kind, count, price});
    }
}

void Residents::renewMissions(UserNumber resident) {
    for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
        // An open mission, or one completed less than the delay ago, keeps its slot. Nothing is
        // deleted here, so an older completed mission still has its row when missions::post is
        // called.
        if (world_.database.number("SELECT 1 FROM missions WHERE uid = ? AND slot = ? AND (done IS NULL OR done > ?)",
                                   resident, slot, world_.now - restockDelay)) {
            continue;
        }
        const int level = levelOf(world_, resident);
        const int kind = kindForSlot(world_, slot, level);
        const int count = tables::missionJewelCount(level);
        const tables::Kind& rates = tables::kinds[kind];
        missions::post(world_, resident, slot,
                       {kind, count, count * rates.missionRewardExp, count * rates.missionRewardGold});
    }
}

void Residents::appraiseNewBoxes() {
    Database& database = world_.database;
    // The times are collected first and written afterwards, because the query selects by the very
    // column that the update changes.
    std::vector<std::pair<std::int64_t, std::int64_t>> dueTimes;
    for (Rows boxes = database.query("SELECT sn, uid, kind, count, price, changed, key_hash IS NULL "
                                     "FROM boxes JOIN players USING (uid) WHERE NOT sold AND resident_due IS NULL");
         boxes.next();) {
        const int kind = static_cast<int>(boxes.number(2));
        const auto machineLevel =
            static_cast<int>(record::readNumber(database, boxes.number(1), record::machines, kind));
        // The worth depends on the seller's machine for that kind; a machine of level 0 counts as
        // level 1.
        const std::int64_t worth = boxes.number(3) * tables::jewelPrice(kind, std::max(machineLevel, 1));
        const std::int64_t markup = std::max<std::int64_t>(boxes.number(4) - worth, 0);
        // They leave each other's boxes for the players.
        const bool isWanted = !boxes.number(6) && markup <= highestMarkup;
        // The delay starts when the box went on sale, not when it was first seen. A box worth 100
        // and priced at 120 sells 23 to 28 minutes after that, and one priced at 151 is never
        // bought.
        dueTimes.emplace_back(boxes.number(0),
                              isWanted ? boxes.number(5) + world_.roll(buyingDelay) + markup * minute : never);
    }
    for (const auto& [serial, due] : dueTimes) {
        database.run("UPDATE boxes SET resident_due = ? WHERE sn = ?", due, serial);
    }
}

UserNumber Residents::anyone() {
    // Needs at least one resident: an empty list would make the range {0, -1}, and roll() would
    // take a remainder by zero. Both callers return early in that case.
    return numbers_[world_.roll({0, std::ssize(numbers_) - 1})];
}

} // namespace backend
