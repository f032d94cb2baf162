#include "mainmap/mining/BonusBox.h"

#include "mainmap/mining/AreaRules.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// A roll of 1 to 100 gives Gold up to `goldUpTo`, a jewel up to `jewelUpTo`, and otherwise a material.
struct Odds {
    int lastArea;
    int goldUpTo;
    int jewelUpTo;
    Span gold;
};

constexpr std::array<Odds, 4> oddsByArea{{
    {5, 70, 98, {50, 200}},
    {9, 60, 95, {100, 200}},
    {13, 50, 90, {100, 300}},
    {17, 43, 85, {200, 300}},
}};

} // namespace

Prize rollBonusBox(int area, platform::Random& random) {
    const Odds& odds = *std::ranges::lower_bound(oddsByArea, area, {}, &Odds::lastArea);
    const int roll = random.between(1, 100);
    if (roll <= odds.goldUpTo) {
        return {std::nullopt, random.between(odds.gold.lowest, odds.gold.highest)};
    }
    if (roll <= odds.jewelUpTo) {
        return {Piece::jewel(random.between(1, tables::jewelMachineMaxNum)), 1};
    }
    return {Piece::material(random.between(1, tables::materialMaxNum)), 1};
}

} // namespace game
