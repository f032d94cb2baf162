/*
 * Tracks costs and rewards that wait for a save to be answered, and adds up what is already spoken
 * for. A cost lives in a shared Promise: charges_ owns one for each waiting charge, while
 * promises_ holds weak references to these and to the ones handed out by promise(), so the sums
 * cover exactly the costs still alive. An entry leaves through takeCharges(), payRewards() or
 * drop(), matched by its save's key. Changes to the two waiting lists are written to the store at
 * once, and the constructor reads them back.
 */
#include "economy/PendingCharges.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

namespace {

using platform::Json;

// Must mirror readCost(): a need becomes three numbers, so 3 jewels of kind 2 are [0, 2, 3], and
// materials start with 1. The charge is kept as its enum number, so reordering Charge would change
// what a stored entry means.
Json written(Charge charge, const Cost& cost, const std::string& save) {
    Json::Array needs;
    for (const Need& need : cost.needs) {
        needs.emplace_back(Json::Array{need.piece.isJewel() ? 0 : 1, need.piece.number, need.count});
    }
    return Json::Object{{"charge", static_cast<int>(charge)},
                        {"gold", cost.gold},
                        {"cash", cost.cash},
                        {"needs", std::move(needs)},
                        {"save", save}};
}

// Rejects the whole cost if one part is missing or out of range, so that a damaged entry can't
// take a partial price.
std::optional<Cost> readCost(const Json& kept) {
    const auto inRange = [](const std::optional<std::int64_t>& value, std::int64_t lowest, std::int64_t highest) {
        return value && *value >= lowest && *value <= highest;
    };
    const auto gold = kept["gold"].integer();
    const auto cash = kept["cash"].integer();
    const Json::Array* needs = kept["needs"].array();
    // Four needs is what a Recipe produces: one jewel and three materials.
    if (!inRange(gold, 0, protocol::largestAmount) || !inRange(cash, 0, protocol::largestAmount) || needs == nullptr ||
        needs->size() > 4) {
        return std::nullopt;
    }
    Cost cost{.gold = *gold, .cash = *cash};
    for (const Json& need : *needs) {
        const auto number = need[1].integer();
        const auto count = need[2].integer();
        // One upper bound serves jewels and materials because both tables have 17 rows.
        if (!inRange(number, 1, tables::jewelMachineMaxNum) || !inRange(count, 1, protocol::largestCount)) {
            return std::nullopt;
        }
        const int kind = static_cast<int>(*number);
        cost.needs.add({need[0].integer() == 0 ? Piece::jewel(kind) : Piece::material(kind), static_cast<int>(*count)});
    }
    return cost;
}

/// What a store written before each cost kept its save's key holds waited for the next "ok" of its kind: at the
/// launch after, that is the first of the saves left in the outbox, and with none left, the save was refused.
std::string firstLeft(GameRoot& root, protocol::Request request) {
    for (const Letter& letter : root.outbox.letters()) {
        if (letter.request == request) {
            return letter.key;
        }
    }
    return "";
}

} // namespace

// Reads the store and may search the outbox, so the root must have both ready before this is
// constructed.
PendingCharges::PendingCharges(GameRoot& root) : root_(root) {
    readFromStore();
}

void PendingCharges::readFromStore() {
    const Json& kept = root_.store.pendingCharges;
    const auto saveOf = [this](const Json& entry, protocol::Request request) {
        // An entry with no key of its own borrows the first matching one from the outbox. An empty
        // result means that the entry is left out.
        const std::string* save = entry["save"].string();
        return save != nullptr ? *save : firstLeft(root_, request);
    };
    if (const Json::Array* charges = kept["charges"].array()) {
        for (const Json& charge : *charges) {
            const auto number = charge["charge"].integer();
            const std::string save = saveOf(charge, protocol::Request::ItemSave);
            // CostumeMake is the last Charge; a new enumerator after it needs this bound moved, or
            // its stored entries are dropped at launch.
            if (const std::optional<Cost> cost = readCost(charge);
                cost && number && *number >= 0 && *number <= static_cast<int>(Charge::CostumeMake) && !save.empty()) {
                // Making the promise again keeps the cost out of the player's spendable balance
                // after a restart as well.
                charges_.push_back({static_cast<Charge>(*number), promise(*cost), save});
            }
        }
    }
    if (const Json::Array* rewards = kept["rewards"].array()) {
        for (const Json& reward : *rewards) {
            const Amount gold = reward["gold"].integer().value_or(0);
            if (const std::string* save = reward["save"].string(); save != nullptr && gold > 0) {
                rewards_.push_back({gold, *save});
            }
        }
    }
    // A single sum outside the list, with no key. It joins rewards_ here, and writeToStore() then
    // keeps it as an ordinary entry, without this field.
    if (const Amount gold = kept["rewardGold"].integer().value_or(0); gold > 0) {
        if (std::string save = firstLeft(root_, protocol::Request::DataSave); !save.empty()) {
            rewards_.push_back({gold, std::move(save)});
        }
    }
}

// Replaces the stored value as a whole, so both lists are written even when one changed.
void PendingCharges::writeToStore() {
    Json::Array charges;
    for (const auto& [charge, cost, save] : charges_) {
        charges.push_back(written(charge, *cost, save));
    }
    Json::Array rewards;
    for (const auto& [gold, save] : rewards_) {
        rewards.push_back(Json::Object{{"gold", gold}, {"save", save}});
    }
    root_.store.savePendingCharges(Json::Object{{"charges", std::move(charges)}, {"rewards", std::move(rewards)}});
}

void PendingCharges::add(Charge charge, const Cost& cost, const std::string& save) {
    // From here the cost counts in promisedGold(), promisedCash() and promised(), though the
    // wallet is untouched until takeCharges().
    charges_.push_back({charge, promise(cost), save});
    writeToStore();
}

void PendingCharges::addReward(Amount gold, const std::string& save) {
    rewards_.push_back({gold, save});
    writeToStore();
}

bool PendingCharges::has(Charge charge) const {
    return std::ranges::count(charges_, charge, &Waiting::charge) > 0;
}

std::vector<Charge> PendingCharges::takeCharges(const std::string& save) {
    // Moves the matching entries to the end and returns that range; both groups keep their order,
    // so charges are reported in the order they were added.
    const auto settled =
        std::ranges::stable_partition(charges_, [&save](const Waiting& waiting) { return waiting.save != save; });
    // These copies keep the promises alive until the function returns, after the amounts have been
    // taken.
    const std::vector<Waiting> taken(settled.begin(), settled.end());
    charges_.erase(settled.begin(), settled.end());
    if (!taken.empty()) {
        // List and store forget the charges before the wallet and holdings change, so nothing that
        // those calls set off can take the same cost twice.
        writeToStore();
    }
    std::vector<Charge> charges;
    for (const auto& [charge, cost, from] : taken) {
        if (!cost->needs.empty()) {
            root_.holdings.gameMaterialMinusProc(cost->needs);
        }
        root_.wallet.gameGoldMinusProc(cost->gold);
        root_.wallet.gameCashMinusProc(cost->cash);
        charges.push_back(charge);
    }
    return charges;
}

bool PendingCharges::payRewards(const std::string& save) {
    Amount gold = 0;
    for (const Reward& reward : rewards_) {
        // Several claims can share one save: 300 and 500 under the same key are paid as one sum of
        // 800.
        gold += reward.save == save ? reward.gold : 0;
    }
    if (gold == 0) {
        return false;
    }
    std::erase_if(rewards_, [&save](const Reward& reward) { return reward.save == save; });
    // Written before paying, so a stop in between can't leave the reward stored for a second
    // payment.
    writeToStore();
    root_.wallet.gameGoldPlusProc(gold);
    return true;
}

bool PendingCharges::drop(const std::string& save) {
    // Searches both lists with + rather than ||, which would skip the rewards once a charge was
    // found. Erasing a charge releases its promise, and its cost is spendable again unless another
    // copy lives.
    const auto dropped = std::erase_if(charges_, [&save](const Waiting& waiting) { return waiting.save == save; }) +
                         std::erase_if(rewards_, [&save](const Reward& reward) { return reward.save == save; });
    if (dropped > 0) {
        writeToStore();
    }
    return dropped > 0;
}

Promise PendingCharges::promise(const Cost& cost) {
    // Clears out references whose promises have ended, so the list doesn't grow with each request.
    std::erase_if(promises_, [](const auto& kept) { return kept.expired(); });
    Promise made = std::make_shared<const Cost>(cost);
    // Kept weak: a strong reference here would hold the cost back forever.
    promises_.emplace_back(made);
    return made;
}

// Adds one figure from each living promise. Expired ones can linger until the next promise(), so
// lock() has to skip them.
template <typename Part>
Amount PendingCharges::sum(Part partOf) const {
    Amount total = 0;
    for (const auto& kept : promises_) {
        if (const Promise cost = kept.lock()) {
            total += partOf(*cost);
        }
    }
    return total;
}

Amount PendingCharges::promisedGold() const {
    return sum([](const Cost& cost) { return cost.gold; });
}

Amount PendingCharges::promisedCash() const {
    return sum([](const Cost& cost) { return cost.cash; });
}

int PendingCharges::promised(Piece piece) const {
    return static_cast<int>(sum([piece](const Cost& cost) {
        // Takes the first match, so a cost must name a piece just once. Two living promises of 15
        // and 18 of the same jewel give 33.
        const Need* need = std::ranges::find(cost.needs, piece, &Need::piece);
        return need == cost.needs.end() ? 0 : need->count;
    }));
}

} // namespace game
