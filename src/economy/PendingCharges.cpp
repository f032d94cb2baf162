#include "economy/PendingCharges.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

namespace {

using platform::Json;

Json written(Charge charge, const Cost& cost) {
    Json::Array needs;
    for (const Need& need : cost.needs) {
        needs.emplace_back(Json::Array{need.piece.isJewel() ? 0 : 1, need.piece.number, need.count});
    }
    return Json::Object{
        {"charge", static_cast<int>(charge)}, {"gold", cost.gold}, {"cash", cost.cash}, {"needs", std::move(needs)}};
}

std::optional<Cost> readCost(const Json& kept) {
    const auto inRange = [](const std::optional<std::int64_t>& value, std::int64_t lowest, std::int64_t highest) {
        return value && *value >= lowest && *value <= highest;
    };
    const auto gold = kept["gold"].integer();
    const auto cash = kept["cash"].integer();
    const Json::Array* needs = kept["needs"].array();
    if (!inRange(gold, 0, protocol::largestAmount) || !inRange(cash, 0, protocol::largestAmount) || needs == nullptr ||
        needs->size() > 4) {
        return std::nullopt;
    }
    Cost cost{.gold = *gold, .cash = *cash};
    for (const Json& need : *needs) {
        const auto number = need[1].integer();
        const auto count = need[2].integer();
        if (!inRange(number, 1, tables::jewelMachineMaxNum) || !inRange(count, 1, protocol::largestCount)) {
            return std::nullopt;
        }
        const int kind = static_cast<int>(*number);
        cost.needs.add({need[0].integer() == 0 ? Piece::jewel(kind) : Piece::material(kind), static_cast<int>(*count)});
    }
    return cost;
}

} // namespace

PendingCharges::PendingCharges(GameRoot& root) : root_(root) {
    const Json& kept = root_.store.pendingCharges;
    if (const Json::Array* charges = kept["charges"].array()) {
        for (const Json& charge : *charges) {
            const auto number = charge["charge"].integer();
            if (const std::optional<Cost> cost = readCost(charge);
                cost && number && *number >= 0 && *number <= static_cast<int>(Charge::CostumeMake)) {
                charges_.push_back({static_cast<Charge>(*number), promise(*cost)});
            }
        }
    }
    isAchievementGetGoldNum_ = std::max<Amount>(kept["rewardGold"].integer().value_or(0), 0);
}

void PendingCharges::keep() {
    Json::Array charges;
    for (const auto& [charge, cost] : charges_) {
        charges.push_back(written(charge, *cost));
    }
    root_.store.savePendingCharges(
        Json::Object{{"charges", std::move(charges)}, {"rewardGold", isAchievementGetGoldNum_}});
}

void PendingCharges::add(Charge charge, const Cost& cost) {
    charges_.push_back({charge, promise(cost)});
    keep();
}

void PendingCharges::addReward(Amount gold) {
    isAchievementGetGoldNum_ += gold;
    keep();
}

bool PendingCharges::has(Charge charge) const {
    return std::ranges::count(charges_, charge, &Waiting::charge) > 0;
}

std::vector<Charge> PendingCharges::takeCharges() {
    std::vector<Charge> taken;
    const std::vector<Waiting> waiting = std::exchange(charges_, {});
    if (!waiting.empty()) {
        keep();
    }
    for (const auto& [charge, cost] : waiting) {
        if (!cost->needs.empty()) {
            root_.holdings.gameMaterialMinusProc(cost->needs);
        }
        root_.wallet.gameGoldMinusProc(cost->gold);
        root_.wallet.gameCashMinusProc(cost->cash);
        taken.push_back(charge);
    }
    return taken;
}

bool PendingCharges::payRewards() {
    const Amount gold = std::exchange(isAchievementGetGoldNum_, 0);
    if (gold > 0) {
        keep();
    }
    root_.wallet.gameGoldPlusProc(gold);
    return gold > 0;
}

Promise PendingCharges::promise(const Cost& cost) {
    std::erase_if(promises_, [](const auto& kept) { return kept.expired(); });
    Promise made = std::make_shared<const Cost>(cost);
    promises_.emplace_back(made);
    return made;
}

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
        const Need* need = std::ranges::find(cost.needs, piece, &Need::piece);
        return need == cost.needs.end() ? 0 : need->count;
    }));
}

} // namespace game
