#pragma once

#include "mainmap/mining/BonusBox.h"
#include "mainmap/mining/Hook.h"
#include "mainmap/mining/MineField.h"

#include <cstdint>
#include <utility>

namespace game {

/// Something that happened in a run and wants a sound, an effect or a change of the record.
enum class Cue {
    Dived,
    Released,
    MineralHooked,
    ShellHooked,
    BlockHooked,
    CreatureHooked,
    BombHit,
    BoxHooked,
    DynamiteUsed,
    MineralLanded,
    MineralCounted,
    ObstacleLanded,
    BoxOpened,
    BoxEmptied,
    Jumped,
    SecondPassed,
    TimeUp,
    Ended,
};

/// A set of cues.
class Cues {
public:
    void add(Cue cue) { bits_ |= bit(cue); }
    bool has(Cue cue) const { return (bits_ & bit(cue)) != 0; }

private:
    static unsigned bit(Cue cue) { return 1U << static_cast<unsigned>(cue); }

    unsigned bits_ = 0;
};

/// The rules of one mining run. It is a plain value without any tie to the stage or the record: the screen feeds it
/// touches, frames and seconds, draws it and acts on its cues, and a copy can be played ahead.
class MiningRun {
public:
    struct Setup {
        int area = 1;
        std::uint64_t seed = 0;
        /// The cart starts where the last run left it.
        float cartX = Hook{}.x;
        /// The tutorial's run has no clock.
        bool timed = true;
        int dynamite = 0;
        bool speedUp = false;
        bool increaseTime = false;
        bool doubleMinerals = false;
    };

    /// What the result page credits.
    struct Tally {
        int gemCheckNum = 0;
        /// Minerals that have left play: caught, blasted or faded.
        int gemGetNum = 0;
        int obstacleGetNum = 0;
        bool boxGetNum = false;
    };

    /// The states of the clock's explosion.
    static constexpr int explosionStart = 61;
    static constexpr int explosionEnd = 76;

    /// No run, on an empty field.
    MiningRun() = default;
    explicit MiningRun(const Setup& setup);

    void btnDown();
    void btnUP();
    /// Blows up the obstacle on the hook, while that is on offer.
    void useDynamite();
    void withdrawDynamiteOffer() { dynamiteOffered_ = false; }
    /// One display frame. Once the run is over, only what was already playing plays on.
    void step();
    void secondPassed();
    /// Ends the run without a result.
    void quit();

    /// The cues since the last call.
    Cues takeCues() { return std::exchange(cues_, {}); }

    bool running() const { return isMineNum_; }
    bool perfect() const { return tally_.gemCheckNum >= field_.gemNum; }
    const Setup& setup() const { return setup_; }
    const MineField& field() const { return field_; }
    const Hook& hook() const { return hook_; }
    const Tally& tally() const { return tally_; }
    const Prize& prize() const { return prize_; }
    bool dynamiteOffered() const { return dynamiteOffered_; }
    int gameTimeNum() const { return gameTimeNum_; }
    /// The seconds left, and after them the states of the explosion.
    int clockState() const { return gameTimeNum_ > 0 ? gameTimeNum_ : explosion_; }
    float mineralOpacity() const;

private:
    void charMove();
    void swing();
    void dive();
    void rise();
    void reachTop();
    void swingOn();

    bool gemHitCheck();
    bool obstacleHitCheck();
    void bonusBoxHitCheck();
    void pullUp(Load load, Cue cue);
    void obstacleGetProc(Load load, Cue cue, float ascentSpeed);

    void playCatchEffect();
    void mineEndCheckProc();
    void end();
    float usualHookSpeed() const;

    Setup setup_;
    platform::Random random_{0};
    MineField field_;
    Hook hook_;
    Tally tally_;
    Prize prize_;
    Cues cues_;
    bool isMineNum_ = false;
    bool dynamiteOffered_ = false;
    int dynamite_ = 0;
    int secondsPlayed_ = 0;
    int gameTimeNum_ = 0;
    int explosion_ = 0;
};

} // namespace game
