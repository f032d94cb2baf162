/*
 * Lays out a field from its area's row of rules, moves what lives in it, and answers what the
 * hook's hit area touches. The slot number ties things together: a carrier belongs to the mineral
 * of its slot, and 0 stands for no slot. Things out of play are not removed but put at offField,
 * beyond the hook's reach, while the counts keep their starting values. The random draws come in a
 * fixed order, so the same seed and area give the same field.
 */
#include "mainmap/mining/MineField.h"

#include <cmath>

namespace game {
namespace {

using platform::Point;
using platform::Random;
using platform::Rect;

constexpr Span acrossField{10, 750};
constexpr Span hazardsAcross{10, 760};
constexpr Span roamingSpeed{3, 8};
constexpr Span boulderDepth{200, 350};
constexpr Span weightDepth{140, 240};
constexpr Span creatureDepth{190, 300};
constexpr Span shallowDepth{150, 250};
constexpr Span boxAcross{5, 769};
constexpr float boxDepth = 380;

constexpr float mineralTurnX = 784;
constexpr float walkerTurnX = platform::stageWidth;
constexpr int bombSpacing = 90;
constexpr Point blastReach{100, 50};
constexpr int lastBlastState = 17;
/// The more precious, the smaller: each area's minerals are a pixel narrower than those before.
constexpr int firstMineralSize = 46;

// Bodies, from the position of their thing. They follow the solid part of the pictures.
constexpr Rect blockShape{-23, -4, 46, 40};
constexpr Rect boxShape{-30, -4, 46, 40};
/// A carrier keeps to the back of its mineral, which leaves the front open to the hook.
constexpr Numbered<Rect, 4> hazardShapes{
    {{-24, -15, 48, 30}, {-20, -21, 40, 42}, {-12, -26, 34, 24}, {-17, -17, 34, 34}}};

float draw(Random& random, Span span) {
    return static_cast<float>(random.between(span.lowest, span.highest));
}

Point drawPlace(Random& random, Span across, Span depth) {
    // Braces fix the order of the draws, x before y; as arguments of a call they could come in
    // either order and change the field that a seed gives.
    return {draw(random, across), draw(random, depth)};
}

bool toss(Random& random) {
    return random.between(0, 1) == 1;
}

Rect placed(const Rect& shape, Point position) {
    return {position.x + shape.x, position.y + shape.y, shape.w, shape.h};
}

/// Puts what has reached an edge just inside it, and says whether it had.
bool turnsAt(float edge, float& x) {
    if (x > 0 && x < edge) {
        return false;
    }
    x = x <= 0 ? 2 : edge - 2;
    return true;
}

int firstSlot(int count, auto touched) {
    for (int slot = 1; slot <= count; ++slot) {
        if (touched(slot)) {
            return slot;
        }
    }
    return 0;
}

} // namespace

// Area 1 gives a mineral size of 46, area 17 one of 30.
MineField::MineField(int area, Random& random)
    : rules_(&tables::areaRules[area]), mineralSize_(static_cast<float>(firstMineralSize - (area - 1))) {
    gemNum = random.between(rules_->minerals.lowest, rules_->minerals.highest);
    createNum = random.between(rules_->blocks.lowest, rules_->blocks.highest);
    obstacleNum = random.between(rules_->hazards.lowest, rules_->hazards.highest);
    for (int slot = 1; slot <= gemNum; ++slot) {
        minerals[slot] = newMineral(random);
    }
    for (int slot = 1; slot <= createNum; ++slot) {
        blocks[slot] = drawPlace(random, acrossField, rules_->hasWeights() ? weightDepth : boulderDepth);
    }
    // Hazards come after the minerals because a carrier is placed by its mineral, and in rising
    // slots because a bomb is placed by the one before.
    for (int slot = 1; slot <= obstacleNum; ++slot) {
        hazards[slot] = newHazard(slot, random);
    }
    box = {draw(random, boxAcross), boxDepth};
}

Mineral MineField::newMineral(Random& random) const {
    Mineral mineral{drawPlace(random, acrossField, rules_->depth)};
    mineral.shelled = rules_->habit == Habit::Shelled;
    if (rules_->habit == Habit::Roaming) {
        mineral.gemSpeed = draw(random, roamingSpeed);
    } else if (rules_->drifts()) {
        const bool fromLeft = toss(random);
        const auto speed = static_cast<float>((rules_->habit == Habit::Drifting ? 0.3 : 0.6) + random.uniform());
        // Replaces the x drawn above: a drifter starts beyond one edge and heads for the other.
        mineral.position.x = draw(random, fromLeft ? Span{-100, -50} : Span{850, 900});
        mineral.gemSpeed = fromLeft ? speed : -speed;
    }
    return mineral;
}

Obstacle MineField::newHazard(int slot, Random& random) const {
    switch (rules_->hazard) {
    case Hazard::Walker: {
        const bool fromLeft = toss(random);
        return {drawPlace(random, fromLeft ? Span{-70, -20} : Span{830, 880}, creatureDepth),
                draw(random, roamingSpeed), fromLeft};
    }
    case Hazard::Carrier: {
        const Point load = minerals[slot].position;
        // Carried minerals drift, so at this point they stand at -100 to -50 or at 850 to 900, and
        // the sign of x tells the side.
        const bool fromLeft = load.x < 0;
        return {.position = {load.x + (fromLeft ? -10.0F : 10.0F), load.y}, .mirrored = fromLeft};
    }
    case Hazard::Bomb: {
        // Each bomb is drawn about its own mark, as far from it as the bomb before is at most, and to the other side.
        const auto mark = static_cast<float>(slot == 1 ? 0 : bombSpacing * slot);
        // Bomb 3 has its mark at 270. If bomb 2 lies at 290, the spread is -20 and bomb 3 lands
        // between 250 and 270; if bomb 2 lies at 250, between 270 and 290.
        const float spread = slot == 1 ? bombSpacing : mark - hazards[slot - 1].position.x;
        return {{mark + static_cast<float>(std::floor(random.uniform() * spread)), draw(random, shallowDepth)}};
    }
    default: return {drawPlace(random, hazardsAcross, creatureDepth)};
    }
}

void MineField::step() {
    // Minerals move first, so that a carrier follows the new place of its load, not that of the
    // frame before.
    for (int slot = 1; slot <= gemNum; ++slot) {
        gemMoveProc(minerals[slot]);
    }
    for (int slot = 1; slot <= obstacleNum; ++slot) {
        obstacleMoveProc(slot);
    }
}

void MineField::gemMoveProc(Mineral& mineral) const {
    // A mineral that was taken has speed 0 as well, so it stays exactly on offField, by which
    // inPlay knows it.
    if (mineral.gemSpeed == 0 || mineral.held) {
        return;
    }
    mineral.position.x += mineral.gemSpeed;
    // The habit is tested first because turnsAt moves x, and drifters have to pass the edges.
    if (rules_->habit == Habit::Roaming && turnsAt(mineralTurnX, mineral.position.x)) {
        mineral.gemSpeed = -mineral.gemSpeed;
    }
}

void MineField::obstacleMoveProc(int slot) {
    Obstacle& obstacle = hazards[slot];
    float& x = obstacle.position.x;
    if (rules_->hazard == Hazard::Walker) {
        x += obstacle.mirrored ? obstacle.obstacleSpeed : -obstacle.obstacleSpeed;
        // Walkers start outside the field. One at -40 that faces right isn't walking out, so it
        // may come in; without this test turnsAt would put it at 2 at once and turn it round.
        const bool walksOut = obstacle.mirrored == (x > 0);
        if (walksOut && turnsAt(walkerTurnX, x)) {
            obstacle.mirrored = !obstacle.mirrored;
        }
    } else if (const Mineral& load = minerals[slot]; rules_->hazard == Hazard::Carrier && load.inPlay() && !load.held) {
        obstacle.position = {load.position.x + (obstacle.mirrored ? -10.0F : 17.0F), load.position.y - 10};
    }
}

void MineField::burn() {
    for (Obstacle& bomb : hazards) {
        // A bomb that goes off starts at 2 and is cleared by the 15th call; 1 means it hasn't gone
        // off.
        if (bomb.blast > 1 && ++bomb.blast == lastBlastState) {
            bomb = {};
        }
    }
}

void MineField::gemTeleportPosProc(Random& random) {
    for (Mineral& mineral : minerals) {
        if (mineral.inPlay()) {
            mineral.position = drawPlace(random, acrossField, tables::deep);
        }
    }
}

int MineField::mineralAt(const Rect& hook) const {
    return firstSlot(gemNum, [&](int slot) { return hook.overlaps(mineralBody(slot)); });
}

int MineField::blockAt(const Rect& hook) const {
    return firstSlot(createNum, [&](int slot) { return hook.overlaps(blockBody(slot)); });
}

int MineField::hazardAt(const Rect& hook) const {
    return firstSlot(obstacleNum,
                     [&](int slot) { return hazards[slot].blast == 1 && hook.overlaps(hazardBody(slot)); });
}

void MineField::takeMineral(int slot) {
    minerals[slot] = {};
    if (rules_->hazard == Hazard::Carrier) {
        hazards[slot] = {};
    }
}

void MineField::takeHazard(int slot, Random& random) {
    if (rules_->hazard == Hazard::Carrier) {
        hazards[slot].position = offField;
        // The carrier comes back by itself: once its mineral is released, the next step places it
        // there again.
        minerals[slot].held = true;
    } else {
        hazards[slot].position = drawPlace(random, hazardsAcross, shallowDepth);
    }
}

void MineField::releaseHeldMinerals() {
    for (Mineral& mineral : minerals) {
        mineral.held = false;
    }
}

int MineField::obstacleBombEffect(int slot) {
    Obstacle& bomb = hazards[slot];
    bomb.blast = 2;
    int destroyed = 0;
    for (Mineral& mineral : minerals) {
        // Empty slots don't count, since bombs lie at x 0 or more and offField is 200 to the left
        // of that.
        if (std::abs(mineral.position.x - bomb.position.x) < blastReach.x &&
            std::abs(mineral.position.y - bomb.position.y) < blastReach.y) {
            mineral = {};
            ++destroyed;
        }
    }
    return destroyed;
}

Rect MineField::mineralBody(int slot) const {
    return placed({-mineralSize_ / 2, -mineralSize_ / 2, mineralSize_, mineralSize_}, minerals[slot].position);
}

Rect MineField::blockBody(int slot) const {
    return placed(blockShape, blocks[slot]);
}

Rect MineField::hazardBody(int slot) const {
    Rect shape = hazardShapes[static_cast<int>(rules_->hazard)];
    if (hazards[slot].mirrored) {
        // Flips the shape about the position: a carrier's -12 to 22 becomes -22 to 12.
        shape.x = -shape.right();
    }
    return placed(shape, hazards[slot].position);
}

Rect MineField::boxBody() const {
    return placed(boxShape, box);
}

} // namespace game
