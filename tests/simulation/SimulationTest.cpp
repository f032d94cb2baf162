#include "simulation/Simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using simulation::Start;
using simulation::Weather;

/// The seeds of each kind of run: a few, or QUORVEL_SEEDS=1000 of them, or the one that a failure named in
/// QUORVEL_SEED=N (run it with the filter of its kind).
std::vector<std::uint64_t> seeds(std::uint64_t kind) {
    if (const char* seed = std::getenv("QUORVEL_SEED")) {
        return {std::strtoull(seed, nullptr, 10)};
    }
    const char* count = std::getenv("QUORVEL_SEEDS");
    std::vector<std::uint64_t> chosen;
    for (std::uint64_t number = 1; number <= (count != nullptr ? std::strtoull(count, nullptr, 10) : 2); ++number) {
        chosen.push_back(number * 7919 + kind);
    }
    return chosen;
}

struct Kind {
    Weather weather;
    Start start;
};

std::vector<Kind> allKinds() {
    std::vector<Kind> kinds;
    for (const Weather weather : {Weather::Lossy, Weather::Hostile, Weather::Killed, Weather::CutOff}) {
        for (const Start start : {Start::EmptyDevice, Start::Middle, Start::Late}) {
            kinds.push_back({weather, start});
        }
    }
    return kinds;
}

std::string nameOf(const testing::TestParamInfo<Kind>& param) {
    constexpr std::array weathers{"Lossy", "Hostile", "Killed", "CutOff"};
    constexpr std::array starts{"FromNew", "FromMiddle", "FromLate"};
    return std::string(weathers.at(static_cast<std::size_t>(param.param.weather))) +
           starts.at(static_cast<std::size_t>(param.param.start));
}

class RandomPlay : public testing::TestWithParam<Kind> {};

TEST_P(RandomPlay, NeverStrandsThePlayerNorLosesTheRecord) {
    const auto kind =
        static_cast<std::uint64_t>(GetParam().start) * 31 + static_cast<std::uint64_t>(GetParam().weather);
    for (const std::uint64_t seed : seeds(kind)) {
        const simulation::Run run{.seed = seed, .weather = GetParam().weather, .start = GetParam().start};
        EXPECT_EQ(simulation::play(run), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Simulation, RandomPlay, testing::ValuesIn(allKinds()), nameOf);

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
