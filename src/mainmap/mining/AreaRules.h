#pragma once

#include "economy/KindTables.h"
#include "root/Numbered.h"

namespace game {

/// Whole numbers to draw from, both ends included.
struct Span {
    int lowest = 0;
    int highest = 0;
};

/// What an area's minerals do.
enum class Habit {
    Still,
    /// Each needs one dive for its shell and one for itself.
    Shelled,
    /// Back and forth across the field.
    Roaming,
    /// Across the field once, at a speed of 0.3 or 0.6 and up to 1 more.
    Drifting,
    DriftingFast,
    Jumping,
    Fading,
};

/// The obstacles that stand still and are gone once hooked, in the order of their pictures.
enum class Block { None, Boulder, IronWeight, StoneWeight, BronzeWeight };

/// The obstacles with a life of their own, in the order of their pictures.
enum class Hazard { None, Walker, Plant, Carrier, Bomb };

/// What a run finds in one area.
struct AreaRules {
    Span minerals;
    Habit habit;
    Span depth;
    Block block = Block::None;
    Span blocks;
    Hazard hazard = Hazard::None;
    Span hazards;

    constexpr bool drifts() const { return habit == Habit::Drifting || habit == Habit::DriftingFast; }
    constexpr bool hasWeights() const { return block != Block::None && block != Block::Boulder; }
};

namespace tables {

inline constexpr Span anyDepth{230, 405};
inline constexpr Span deep{300, 375};
inline constexpr Span afloat{200, 375};

inline constexpr Numbered<AreaRules, jewelMachineMaxNum> areaRules{{
    {{6, 6}, Habit::Still, anyDepth},
    {{6, 6}, Habit::Still, deep},
    {{6, 6}, Habit::Still, anyDepth, Block::Boulder, {3, 4}},
    {{6, 6}, Habit::Still, deep, Block::IronWeight, {3, 3}},
    {{7, 7}, Habit::Still, anyDepth, Block::None, {}, Hazard::Walker, {3, 4}},
    {{7, 7}, Habit::Still, anyDepth, Block::None, {}, Hazard::Plant, {4, 5}},
    {{7, 7}, Habit::Shelled, anyDepth},
    {{7, 7}, Habit::Roaming, afloat},
    {{8, 8}, Habit::Roaming, afloat, Block::Boulder, {4, 5}},
    {{8, 8}, Habit::Roaming, afloat, Block::IronWeight, {4, 5}},
    {{8, 8}, Habit::Drifting, afloat, Block::None, {}, Hazard::Carrier, {8, 8}},
    {{8, 8}, Habit::DriftingFast, afloat, Block::StoneWeight, {3, 5}, Hazard::Carrier, {8, 8}},
    {{8, 9}, Habit::Roaming, afloat, Block::None, {}, Hazard::Bomb, {7, 7}},
    {{8, 9}, Habit::Roaming, afloat, Block::BronzeWeight, {3, 5}, Hazard::Bomb, {4, 5}},
    {{8, 9}, Habit::Jumping, afloat},
    {{9, 9}, Habit::Fading, anyDepth},
    {{9, 9}, Habit::Still, anyDepth},
}};

} // namespace tables
} // namespace game
