/*
 * Keeps the boxes that players offer one another as rows of one table. A row begins on sale, is
 * marked sold by a buyer and goes when its seller collects the price, or earlier when the seller
 * withdraws it unsold. Buying, withdrawing and collecting each rest on one statement whose WHERE
 * clause names the state it expects, so whether it hit a row tells whether the request came in
 * time.
 */
#include "backend/Market.h"

#include "economy/Tables.h"

namespace backend::market {
namespace {

constexpr Range slots{1, protocol::saleBoxCount};
constexpr Range counts{game::tables::jewelSaleMinNum, game::tables::jewelSaleMaxNum};
constexpr Range prices{1, 99'999};
// The register popup lets a seller ask up to 50 Gold above the worth of the dearest box.
static_assert(prices.max >= game::tables::jewelSaleMaxNum *
                                    game::tables::jewelPrice(jewelKinds.max, game::tables::jewelMachineUpgradeMaxNum) +
                                50);
// Each box draws its place from this range once, when it goes on sale, and loadBuyList draws its
// cut from the same range.
constexpr Range shuffleOrder{0, 1'000'000'000};

enum class BoxStatus { OnSale = 1, Sold = 2 };

/// From a row that begins with kind, count and price.
Json describeOffer(const Rows& row) {
    Json offer;
    offer["typ"] = row.number(0);
    offer["cnt"] = row.number(1);
    offer["price"] = row.number(2);
    return offer;
}

// Appends to what the list already holds, so a second call fills only the places that the first
// left free.
void addToBuyList(const Call& call, Range shuffled, Json& list) {
    Rows rows = call.world.database.query("SELECT kind, count, price, uid, nick FROM boxes JOIN players USING (uid) "
                                          "WHERE NOT sold AND shuffle BETWEEN ? AND ? AND uid != ? ORDER BY shuffle",
                                          shuffled.min, shuffled.max, call.player);
    while (std::ssize(list) < protocol::buyListLength && rows.next()) {
        Json& entry = list.emplace_back(describeOffer(rows));
        entry["uid"] = rows.number(3);
        entry["nick"] = rows.text(4);
    }
}

} // namespace

bool putOnSale(World& world, UserNumber seller, std::int64_t slot, const Offer& offer) {
    return world.database.run(
        "INSERT OR IGNORE INTO boxes (uid, slot, kind, count, price, changed, shuffle) VALUES (?, ?, ?, ?, ?, ?, ?)",
        seller, slot, offer.kind, offer.count, offer.price, world.now, world.roll(shuffleOrder));
}

Json registerBox(const Call& call) {
    const Form& form = call.form;
    const Offer offer{form.number("ty", jewelKinds), form.number("cn", counts), form.number("pr", prices)};
    return putOnSale(call.world, call.player, form.number("sl", slots), offer) ? ok() : refused("Occupied");
}

Json loadStand(const Call& call) {
    Json stand;
    for (std::int64_t slot = slots.min; slot <= slots.max; ++slot) {
        // Free slots stay in the answer as empty strings; the loop below overwrites those that
        // hold a box.
        stand[slotName(slot)] = "";
    }
    Rows rows = call.world.database.query("SELECT kind, count, price, slot, sn, sold FROM boxes WHERE uid = ?",
                                          call.form.number("uid"));
    while (rows.next()) {
        Json& box = stand[slotName(rows.number(3))] = describeOffer(rows);
        box["sn"] = rows.number(4);
        box["status"] = rows.number(5) ? BoxStatus::Sold : BoxStatus::OnSale;
    }
    return ok("List", std::move(stand));
}

Json loadBuyList(const Call& call) {
    // Cutting the shuffled boxes at a random place gives a fresh choice without reading them all.
    const std::int64_t cut = call.world.roll(shuffleOrder);
    Json list = Json::array();
    addToBuyList(call, {cut, shuffleOrder.max}, list);
    // Wraps round to the places below the cut. With a cut of 700, the first call covers 700 to
    // 1,000,000,000 and this one 0 to 699; a cut of 0 gives 0 to -1, which matches nothing.
    addToBuyList(call, {shuffleOrder.min, cut - 1}, list);
    return ok("List", std::move(list));
}

Json buyBox(const Call& call) {
    Database& database = call.world.database;
    const UserNumber seller = call.form.number("uid");
    const std::int64_t serial = call.form.number("sn");
    if (seller == call.player) {
        rejectVariable("uid");
    }
    // Checks and claims the box in one step: of two buyers, the second finds it sold, changes no
    // row and is refused.
    if (!database.run("UPDATE boxes SET sold = 1, changed = ? WHERE sn = ? AND uid = ? AND NOT sold", call.world.now,
                      serial, seller)) {
        return refused(protocol::refusal::soldOut);
    }
    Rows box = database.query("SELECT kind, count, price FROM boxes WHERE sn = ?", serial);
    box.next();
    return ok("info", describeOffer(box));
}

Json withdrawBox(const Call& call) {
    Database& database = call.world.database;
    const std::int64_t serial = call.form.number("sn");
    if (database.run("DELETE FROM boxes WHERE sn = ? AND uid = ? AND NOT sold", serial, call.player)) {
        return ok();
    }
    // The DELETE has just removed the box if it was this player's and unsold, so a row found now
    // must be sold.
    const bool isSold = database.number("SELECT 1 FROM boxes WHERE sn = ? AND uid = ?", serial, call.player) == 1;
    return refused(isSold ? protocol::refusal::soldOut : protocol::refusal::notFound);
}

Json collectGold(const Call& call) {
    // Deleting the row and reading its price in one statement pays a box out once and frees its
    // slot; a repeat gets notFound.
    const auto price = call.world.database.number("DELETE FROM boxes WHERE sn = ? AND uid = ? AND sold RETURNING price",
                                                  call.form.number("sn"), call.player);
    return price ? ok("info", {{"price", *price}}) : refused(protocol::refusal::notFound);
}

} // namespace backend::market
