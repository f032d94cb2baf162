#pragma once

#include "mainmap/mining/MiningRun.h"
#include "platform/Random.h"
#include "platform/Stage.h"

#include <cstdint>
#include <optional>

namespace drive {

/// Plays a mining run as a sharp-eyed player would: it sees where everything is heading, and only presses and releases.
class ScriptedMiner {
public:
    enum class Touch { None, Press, Release, Dynamite };

    /// Each press comes up to `slip` display frames early or late, as the seed decides.
    explicit ScriptedMiner(int slip = 0, std::uint64_t seed = 1) : slip_(slip), random_(seed) {}

    /// What to do before the next display frame; call it once for each.
    Touch decide(const game::MiningRun& run);
    /// Decides, and does it with the stage's finger on the mining screen.
    void play(const game::MiningRun& run, platform::Stage& stage);
    /// Plays the rules alone to their end, with a second to every 30 frames.
    void playOut(game::MiningRun& run);
    /// Of so many runs of the rules alone, seeded 1 upward, those that end perfect.
    static int perfectRuns(game::MiningRun::Setup setup, int slip, int runs);

private:
    /// Press in so many frames, and give up so many frames later.
    struct Plan {
        int wait;
        int dive;
    };

    static std::optional<Plan> aim(const game::MiningRun& run);
    Touch awaitMoment(const game::MiningRun& run);

    int slip_;
    platform::Random random_;
    std::optional<Plan> plan_;
    int plannedAtSecond_ = 0;
    int pause_ = 0;
    bool pressing_ = false;
};

} // namespace drive
