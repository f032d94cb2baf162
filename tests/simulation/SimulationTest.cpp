#include "simulation/Simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using simulation::Start;
using simulation::Weather;

/// QUORVEL_SEEDS=1000 plays that many seeds of each kind of run instead of the few that are always played.
std::uint64_t seedCount() {
    const char* seeds = std::getenv("QUORVEL_SEEDS");
    return seeds != nullptr ? std::strtoull(seeds, nullptr, 10) : 2;
}

struct Kind {
    Weather weather;
    Start start;
};

class RandomPlay : public testing::TestWithParam<Kind> {};

TEST_P(RandomPlay, NeverStrandsThePlayerNorLosesTheRecord) {
    for (std::uint64_t seed = 1; seed <= seedCount(); ++seed) {
        const simulation::Run run{.seed = seed * 7919 + static_cast<std::uint64_t>(GetParam().start) * 31 +
                                          static_cast<std::uint64_t>(GetParam().weather),
                                  .weather = GetParam().weather,
                                  .start = GetParam().start};
        EXPECT_EQ(simulation::play(run), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Simulation, RandomPlay,
                         testing::Values(Kind{Weather::Lossy, Start::EmptyDevice}, Kind{Weather::Lossy, Start::Middle},
                                         Kind{Weather::Lossy, Start::Late}, Kind{Weather::Hostile, Start::EmptyDevice},
                                         Kind{Weather::Hostile, Start::Middle}, Kind{Weather::Hostile, Start::Late}),
                         [](const testing::TestParamInfo<Kind>& param) {
                             return std::string(param.param.weather == Weather::Lossy ? "Lossy" : "Hostile") +
                                    (param.param.start == Start::EmptyDevice ? "FromNew"
                                     : param.param.start == Start::Middle    ? "FromMiddle"
                                                                             : "FromLate");
                         });

/// The record check sees the harm that resent saves do once the server no longer recognises them.
TEST(RandomPlayCheck, FindsTheDamageOfResentSavesWhenRepeatsGoUndetected) {
    int caught = 0;
    for (std::uint64_t seed = 1; seed <= 30 && caught == 0; ++seed) {
        const std::string failure = simulation::play(
            {.seed = seed, .start = Start::Late, .actions = 300, .lostAnswers = 30, .detectsRepeats = false});
        caught += failure.empty() ? 0 : 1;
    }
    EXPECT_GT(caught, 0);
}

} // namespace
