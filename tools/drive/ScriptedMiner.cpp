/*
 * Plays by rehearsal: copies of the run are stepped ahead to find when a dive would catch
 * something, and the moment found becomes a countdown. The method decide is called once a frame
 * and moves between waiting for that moment, holding the press during the dive and releasing it;
 * the plan and the pressing flag carry this state from call to call. The touches are then put into
 * effect either on the stage's finger or directly on the run.
 */
#include "drive/ScriptedMiner.h"

#include "drive/Inspection.h"

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

using game::Load;
using game::MiningRun;
using Move = game::Hook::Move;

/// Of a longer row of good moments, the first few are as good as any.
constexpr int widestWindow = 5;
/// The frames that it takes to see that a dive has missed, and between two looks at a field with nothing to aim at.
constexpr int reactionFrames = 6;

bool standsInTheWay(Load load) {
    return load == Load::Boulder || load == Load::Weight || load == Load::Plant;
}

struct Outcome {
    Load load;
    int frames;
};

// The run is taken by value, so the dive happens in a copy. The load is what the hook holds when
// it stops diving.
Outcome rehearseDive(MiningRun run) {
    run.btnDown();
    int frames = 0;
    for (; run.running() && run.hook().isCharMove == Move::Diving; ++frames) {
        run.step();
    }
    return {run.hook().load, frames};
}

} // namespace

/// The middle of the first row of moments at which a dive finds a mineral. When a sweep there and back has none,
/// something must be in the way and is hauled off.
std::optional<ScriptedMiner::Plan> ScriptedMiner::aim(const MiningRun& run) {
    // Frames for the hook to cross the stage and return: at a width of 600 and a speed of 5, 1200
    // / 5 = 240. The speed's sign is its direction.
    const int sweep = static_cast<int>(2 * platform::stageWidth / std::abs(run.hook().charSpeedNum));
    std::optional<Plan> atBlock;
    Plan atMineral{};
    int window = 0;
    MiningRun ahead = run;
    for (int wait = 0; wait < sweep && window < widestWindow; ++wait, ahead.step()) {
        const auto [load, frames] = rehearseDive(ahead);
        if (load == Load::Mineral || load == Load::Shell) {
            // With hits at waits 10 to 14 the plan goes 10, 11, 11, 12, 12 and ends in the middle,
            // which leaves room for slip on both sides. The dive kept is the longest of the row.
            atMineral = {wait - window / 2, std::max(atMineral.dive, frames)};
            ++window;
        } else if (window > 0) {
            // A gap ends the row; counting on would put the middle between two minerals.
            break;
        } else if (!atBlock && standsInTheWay(load)) {
            atBlock = {wait, frames};
        }
    }
    return window > 0 ? atMineral : atBlock;
}

ScriptedMiner::Touch ScriptedMiner::awaitMoment(const MiningRun& run) {
    // On a jumping field a plan is good for one game second at most, so a new second calls for a
    // new one.
    const bool mayHaveJumped =
        run.field().rules().habit == game::Habit::Jumping && run.gameTimeNum() != plannedAtSecond_;
    // After a vain look the pause is 6 and falls below zero on the seventh call, so six frames
    // pass without the costly rehearsals.
    if (mayHaveJumped || (!plan_ && --pause_ < 0)) {
        plan_ = aim(run);
        plannedAtSecond_ = run.gameTimeNum();
        pause_ = plan_ ? 0 : reactionFrames;
        if (plan_) {
            plan_->wait += random_.between(-slip_, slip_);
        }
    }
    // A wait of 3 lets three calls pass and presses on the fourth, just as aim stepped three times
    // before its dive. Slip may make the wait negative, which presses at once.
    pressing_ = plan_ && plan_->wait-- <= 0;
    return pressing_ ? Touch::Press : Touch::None;
}

ScriptedMiner::Touch ScriptedMiner::decide(const MiningRun& run) {
    const Move move = run.running() ? run.hook().isCharMove : Move::Held;
    if (pressing_) {
        // Holds on while the hook dives, up to a few frames beyond the forecast: a dive of 20 is
        // held for 25 calls and let go on the 26th. A hook that has stopped diving is released at
        // once.
        if (move == Move::Diving && plan_ && --plan_->dive > -reactionFrames) {
            return Touch::None;
        }
        pressing_ = false;
        // Without a plan the next swing is aimed afresh.
        plan_.reset();
        return Touch::Release;
    }
    if (run.dynamiteOffered()) {
        return Touch::Dynamite;
    }
    return move == Move::Swinging ? awaitMoment(run) : Touch::None;
}

void ScriptedMiner::play(const MiningRun& run, platform::Stage& stage) {
    const platform::Point field = platform::stageRect.centre();
    platform::Finger& finger = stage.finger();
    switch (decide(run)) {
    case Touch::Press: finger.press(field); break;
    case Touch::Release: finger.release(field); break;
    case Touch::Dynamite: {
        // The button must be displayed whenever the run offers dynamite, as its bounds are read
        // directly.
        const platform::Point offer = findDisplayed(stage, "btn_blank_item1")->bounds().centre();
        finger.press(offer);
        finger.release(offer);
        break;
    }
    case Touch::None: break;
    }
}

void ScriptedMiner::playOut(MiningRun& run) {
    // Counting from 1 lets a full second of frames go by before the first secondPassed.
    for (int frame = 1; run.running(); ++frame) {
        switch (decide(run)) {
        case Touch::Press: run.btnDown(); break;
        case Touch::Release: run.btnUP(); break;
        case Touch::Dynamite: run.useDynamite(); break;
        case Touch::None: break;
        }
        if (frame % platform::framesPerSecond == 0) {
            run.secondPassed();
        }
        run.step();
    }
}

int ScriptedMiner::perfectRuns(MiningRun::Setup setup, int slip, int runs) {
    int perfect = 0;
    // One seed drives both the field and the slip, so a count can be repeated exactly.
    for (setup.seed = 1; setup.seed <= static_cast<unsigned>(runs); ++setup.seed) {
        MiningRun run(setup);
        ScriptedMiner(slip, setup.seed).playOut(run);
        perfect += run.perfect() ? 1 : 0;
    }
    return perfect;
}

} // namespace drive
