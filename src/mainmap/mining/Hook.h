#pragma once

#include "platform/Geometry.h"

namespace game {

/// What hangs on the hook. From `Boulder` on they are in the order of the carried picture's states.
enum class Load { Nothing, Mineral, Boulder, Weight, Walker, Plant, Shell, Carrier, Box, Dynamite };

/// The states of the catch effect, in which the rules count the frames that a catch takes.
namespace catchState {

inline constexpr int still = 1;
inline constexpr int gem = 2;
inline constexpr int gemEnd = 16;
inline constexpr int obstacle = 17;
inline constexpr int obstacleEnd = 30;
inline constexpr int bonus = 31;
inline constexpr int bonusRoll = 32;
inline constexpr int bonusEnd = 45;
inline constexpr int item = 46;
inline constexpr int itemEnd = 58;

} // namespace catchState

/// The miner's cart on its rail and the hook that hangs from it. Speeds are in pixels per display frame.
struct Hook {
    /// `Held` while a catch plays and once the time is up.
    enum class Move { Held, Swinging, Diving, Rising };

    static constexpr float top = -290;
    static constexpr float bottom = 50;

    /// The cart's place along the rail, and the hook's height as the cart sees it.
    float x = 372;
    float y = top;
    Move isCharMove = Move::Held;
    float charSpeedNum = 0;
    float mineMachineSpeedNum = 0;
    Load load = Load::Nothing;
    int catchEffect = catchState::still;

    /// The hit area, in the field's coordinates: as wide as the open jaws.
    platform::Rect jaws() const { return {x - 9, y + 390, 34, 30}; }
};

} // namespace game
