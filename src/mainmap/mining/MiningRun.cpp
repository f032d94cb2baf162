/*
 * Plays one mining run: the buttons and Dynamite change the hook's state, step advances a display
 * frame and secondPassed a second, and what happens is noted in cues_. The hook goes from swinging
 * to diving to rising; at the top its load starts a catch effect, whose numbered states time the
 * counting and the return to swinging. The run ends when gemGetNum reaches the number of minerals,
 * when the explosion after the last second is over, or through quit.
 */
#include "mainmap/mining/MiningRun.h"

#include <algorithm>

namespace game {
namespace {

using Move = Hook::Move;

constexpr float railEnd = 745;
constexpr float railMargin = 3;

// The way from -290 to 50 is 340 pixels, so the hook takes 34 frames at 10, 17 at 20, and 340 with
// a weight at 1.
constexpr float hookSpeed = 10;
constexpr float fastHookSpeed = 20;
constexpr float boulderAscent = 3;
constexpr float creatureAscent = 2;
constexpr float weightAscent = 1;

/// So near the top Dynamite is no longer offered, and a little nearer no longer taken.
constexpr float offerEndsAt = -260;
constexpr float dynamiteEndsAt = -270;

constexpr int increasedSeconds = 5;
constexpr int secondsBetweenJumps = 4;
constexpr int secondsToFade = 20;

Load loadOf(Hazard hazard) {
    if (hazard == Hazard::Carrier) {
        return Load::Carrier;
    }
    return hazard == Hazard::Walker ? Load::Walker : Load::Plant;
}

} // namespace

// field_ draws from random_, so random_ has to be initialised before it.
MiningRun::MiningRun(const Setup& setup)
    : setup_(setup), random_(setup.seed), field_(setup.area, random_), isMineNum_(true), dynamite_(setup.dynamite),
      gameTimeNum_(tables::areas[setup.area].miningGameTime + (setup.increaseTime ? increasedSeconds : 0)) {
    hook_.x = setup.cartX;
    hook_.charSpeedNum = static_cast<float>(tables::areas[setup.area].minerSpeed);
    swingOn();
}

void MiningRun::btnDown() {
    if (running() && hook_.isCharMove == Move::Swinging) {
        hook_.isCharMove = Move::Diving;
        cues_.add(Cue::Dived);
    }
}

void MiningRun::btnUP() {
    // Once something is hooked the hook is rising, and letting go no longer matters.
    if (running() && hook_.isCharMove == Move::Diving) {
        pullUp(Load::Nothing, Cue::Released);
    }
}

void MiningRun::useDynamite() {
    // The height is tested too because a catch at the very top can make the offer before rise has
    // withdrawn it.
    if (!dynamiteOffered_ || hook_.y <= dynamiteEndsAt) {
        return;
    }
    dynamiteOffered_ = false;
    --dynamite_;
    hook_.load = Load::Dynamite;
    hook_.mineMachineSpeedNum = fastHookSpeed;
    // Leaves 12 frames to itemEnd; a hook still on its way then is put at the top by swingOn.
    hook_.catchEffect = catchState::item;
    cues_.add(Cue::DynamiteUsed);
}

void MiningRun::step() {
    field_.burn();
    playCatchEffect();
    // Time up doesn't end the run at once: it can go on until the explosion has counted through.
    if (explosion_ >= explosionStart && explosion_ < explosionEnd && ++explosion_ == explosionEnd) {
        end();
    }
    if (running()) {
        field_.step();
        charMove();
    }
}

void MiningRun::secondPassed() {
    // Untimed runs leave here too, so their secondsPlayed_ stays 0 and their minerals neither jump
    // nor fade.
    if (!running() || !setup_.timed || gameTimeNum_ == 0) {
        return;
    }
    ++secondsPlayed_;
    cues_.add(Cue::SecondPassed);
    if (--gameTimeNum_ == 0) {
        hook_.isCharMove = Move::Held;
        dynamiteOffered_ = false;
        explosion_ = explosionStart;
        cues_.add(Cue::TimeUp);
    }

    const Habit habit = field_.rules().habit;
    if (habit == Habit::Jumping && secondsPlayed_ % secondsBetweenJumps == 0) {
        field_.gemTeleportPosProc(random_);
        cues_.add(Cue::Jumped);
    } else if (habit == Habit::Fading && secondsPlayed_ == secondsToFade) {
        // gemGetNum counts minerals gone, not only those caught, so setting it to the full number
        // ends the run; gemCheckNum keeps the catch.
        tally_.gemGetNum = field_.gemNum;
        mineEndCheckProc();
    }
}

float MiningRun::mineralOpacity() const {
    return field_.rules().habit == Habit::Fading ? 1 - static_cast<float>(secondsPlayed_) / secondsToFade : 1;
}

void MiningRun::charMove() {
    switch (hook_.isCharMove) {
    case Move::Swinging: swing(); break;
    case Move::Diving: dive(); break;
    case Move::Rising: rise(); break;
    case Move::Held: break;
    }
}

void MiningRun::swing() {
    hook_.x += hook_.charSpeedNum;
    if (hook_.x <= 0 || hook_.x >= railEnd) {
        hook_.x = hook_.x <= 0 ? railMargin : railEnd - railMargin;
        hook_.charSpeedNum = -hook_.charSpeedNum;
    }
}

void MiningRun::dive() {
    hook_.y += hook_.mineMachineSpeedNum;
    // One catch at most per frame: a mineral goes before an obstacle, and the box comes last.
    if (!gemHitCheck() && !obstacleHitCheck()) {
        bonusBoxHitCheck();
    }
    if (hook_.y >= Hook::bottom) {
        hook_.y = Hook::bottom;
        hook_.isCharMove = Move::Rising;
    }
}

void MiningRun::rise() {
    hook_.y = std::max(hook_.y - hook_.mineMachineSpeedNum, Hook::top);
    if (hook_.y <= offerEndsAt) {
        dynamiteOffered_ = false;
    }
    // The clamp above makes this exact comparison hold.
    if (hook_.y == Hook::top) {
        reachTop();
    }
}

void MiningRun::reachTop() {
    switch (hook_.load) {
    case Load::Nothing:
        swingOn();
        // A bomb sends the hook up empty, and the minerals it destroyed may have been the last.
        mineEndCheckProc();
        return;
    // The hook waits at the top until the item effect has run out and calls swingOn.
    case Load::Dynamite: return;
    case Load::Mineral:
        hook_.catchEffect = catchState::gem;
        cues_.add(Cue::MineralLanded);
        break;
    case Load::Box: hook_.catchEffect = catchState::bonus; break;
    default:
        field_.releaseHeldMinerals();
        hook_.catchEffect = catchState::obstacle;
        cues_.add(Cue::ObstacleLanded);
    }
    hook_.isCharMove = Move::Held;
}

void MiningRun::swingOn() {
    hook_.isCharMove = Move::Swinging;
    hook_.y = Hook::top;
    hook_.mineMachineSpeedNum = usualHookSpeed();
    hook_.load = Load::Nothing;
    hook_.catchEffect = catchState::still;
}

float MiningRun::usualHookSpeed() const {
    return setup_.speedUp ? fastHookSpeed : hookSpeed;
}

bool MiningRun::gemHitCheck() {
    const int slot = field_.mineralAt(hook_.jaws());
    if (slot == 0) {
        return false;
    }
    // The first hit only clears the shell and leaves the mineral in its place for a second dive.
    if (std::exchange(field_.minerals[slot].shelled, false)) {
        pullUp(Load::Shell, Cue::ShellHooked);
    } else {
        field_.takeMineral(slot);
        pullUp(Load::Mineral, Cue::MineralHooked);
    }
    return true;
}

bool MiningRun::obstacleHitCheck() {
    const AreaRules& rules = field_.rules();
    if (const int slot = field_.blockAt(hook_.jaws()); slot != 0) {
        field_.blocks[slot] = offField;
        const bool heavy = rules.hasWeights();
        obstacleGetProc(heavy ? Load::Weight : Load::Boulder, Cue::BlockHooked, heavy ? weightAscent : boulderAscent);
        return true;
    }
    const int slot = field_.hazardAt(hook_.jaws());
    if (slot == 0) {
        return false;
    }
    if (rules.hazard == Hazard::Bomb) {
        tally_.gemGetNum += field_.obstacleBombEffect(slot);
        obstacleGetProc(Load::Nothing, Cue::BombHit, usualHookSpeed());
    } else {
        field_.takeHazard(slot, random_);
        obstacleGetProc(loadOf(rules.hazard), Cue::CreatureHooked, creatureAscent);
    }
    return true;
}

void MiningRun::bonusBoxHitCheck() {
    if (hook_.jaws().overlaps(field_.boxBody())) {
        field_.box = offField;
        pullUp(Load::Box, Cue::BoxHooked);
    }
}

void MiningRun::pullUp(Load load, Cue cue) {
    hook_.isCharMove = Move::Rising;
    hook_.load = load;
    cues_.add(cue);
}

void MiningRun::obstacleGetProc(Load load, Cue cue, float ascentSpeed) {
    pullUp(load, cue);
    // pullUp leaves the speed alone, so minerals, shells and the box rise as fast as the hook
    // dived; obstacles set their own here.
    hook_.mineMachineSpeedNum = ascentSpeed;
    dynamiteOffered_ = load != Load::Nothing && dynamite_ > 0;
    ++tally_.obstacleGetNum;
}

void MiningRun::playCatchEffect() {
    if (hook_.catchEffect == catchState::still) {
        return;
    }
    switch (++hook_.catchEffect) {
    case catchState::gemEnd:
        ++tally_.gemCheckNum;
        ++tally_.gemGetNum;
        cues_.add(Cue::MineralCounted);
        [[fallthrough]];
    case catchState::obstacleEnd:
        // swingOn puts the effect back to still, or state 16 would count on into the obstacle
        // states at 17.
        swingOn();
        mineEndCheckProc();
        break;
    case catchState::bonusRoll:
        hook_.load = Load::Nothing;
        prize_ = rollBonusBox(setup_.area, random_);
        cues_.add(Cue::BoxOpened);
        break;
    case catchState::bonusEnd:
        tally_.boxGetNum = true;
        cues_.add(Cue::BoxEmptied);
        [[fallthrough]];
    case catchState::itemEnd: swingOn(); break;
    default: break;
    }
}

void MiningRun::mineEndCheckProc() {
    if (tally_.gemGetNum >= field_.gemNum) {
        end();
    }
}

// quit stops the run without a cue; this adds one, and the test keeps it from coming twice.
void MiningRun::end() {
    if (running()) {
        quit();
        cues_.add(Cue::Ended);
    }
}

void MiningRun::quit() {
    isMineNum_ = false;
    dynamiteOffered_ = false;
}

} // namespace game
