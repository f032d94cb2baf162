#include "economy/PendingCharges.h"

#include "root/GameRoot.h"

#include <algorithm>
#include <utility>

namespace game {

void PendingCharges::add(Charge charge, const Cost& cost) {
    charges_.push_back({charge, promise(cost)});
}

bool PendingCharges::has(Charge charge) const {
    return std::ranges::count(charges_, charge, &Waiting::charge) > 0;
}

std::vector<Charge> PendingCharges::takeCharges() {
    std::vector<Charge> taken;
    for (const auto& [charge, cost] : std::exchange(charges_, {})) {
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
