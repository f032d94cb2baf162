#pragma once

#include "economy/Cost.h"
#include "platform/Random.h"

#include <optional>

namespace game {

/// What a bonus box held: one jewel or material, or else Gold.
struct Prize {
    std::optional<Piece> piece;
    int bonusGetNum = 0;
};

/// Later areas hold more Gold, and a piece more often.
Prize rollBonusBox(int area, platform::Random& random);

} // namespace game
