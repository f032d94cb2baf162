/*
 * Tests the rules of a mining run without a screen or a player. A run moves by step, one frame at
 * a time, and its clock by secondPassed, so the two can be driven apart. What happened is read as
 * cues, and reading removes them. Helpers find a dive that ends in a wanted hit by trying it on a
 * copy of the run, then haul the load up.
 */
#include "mainmap/mining/MiningRun.h"

#include "drive/ScriptedMiner.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace game;
using Move = Hook::Move;

constexpr int areaCount = tables::jewelMachineMaxNum;

void play(MiningRun& run, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        run.step();
    }
}

void playWhile(MiningRun& run, Move move) {
    // Without the check for running, a run that ends with the hook still in this move could keep
    // the loop going.
    while (run.running() && run.hook().isCharMove == move) {
        run.step();
    }
}

/// Dives at the first moment at which that ends in the cue, and leaves the run at the frame of the hit.
void diveFor(MiningRun& run, Cue wanted) {
    for (int frame = 0; frame < 2000; ++frame, run.step()) {
        MiningRun dive = run;
        // Cues left from earlier frames are cleared in the copy, so that a match can come from
        // this dive alone. Reading them again after the dive removes the hit's own cue as well,
        // and the run handed back starts without it.
        dive.takeCues();
        dive.btnDown();
        playWhile(dive, Move::Diving);
        if (dive.takeCues().has(wanted)) {
            run = dive;
            return;
        }
    }
    throw std::runtime_error("no dive finds it");
}

void haulUp(MiningRun& run) {
    playWhile(run, Move::Rising);
    playWhile(run, Move::Held);
}

using drive::ScriptedMiner;

TEST(MiningFairness, ExactAimCanClearEveryArea) {
    for (int area = 1; area <= areaCount; ++area) {
        EXPECT_GE(
            ScriptedMiner::perfectRuns({.area = area, .dynamite = 10, .speedUp = true, .increaseTime = true}, 0, 3), 1)
            << area;
    }
}

TEST(MiningFairness, TheFirstAreaForgivesSlipsAndTheLateOnesDoNot) {
    EXPECT_GE(ScriptedMiner::perfectRuns({.area = 1}, 2, 20), 15);
    for (const int area : {12, 13, 16}) {
        EXPECT_LE(ScriptedMiner::perfectRuns({.area = area}, 2, 20), 10) << area;
    }
}

TEST(MiningFairness, TheHookReachesEveryPlaceOfAMineralOrTheBox) {
    for (int area = 1; area <= areaCount; ++area) {
        MiningRun run({.area = area});
        // Once it has turned at both ends, the cart keeps to the same places.
        play(run, 100);
        std::vector<platform::Rect> shafts;
        for (int frame = 0; frame < 100; ++frame, run.step()) {
            // A dive takes the jaws straight down, so the box around the jaws here and at the
            // bottom covers what this position can reach.
            Hook lowest = run.hook();
            lowest.y = Hook::bottom;
            shafts.push_back(run.hook().jaws().united(lowest.jaws()));
        }
        const auto reached = [&](const platform::Rect& body) {
            return std::ranges::any_of(shafts, [&](const platform::Rect& shaft) { return shaft.overlaps(body); });
        };
        MineField field = run.field();
        for (int x = 5; x <= 769; ++x) {
            // The mineral is kept between 10 and 750 while the box takes x as it is: at 5 they
            // stand at 10 and 5, at 769 they stand at 750 and 769.
            field.minerals[1].position = {static_cast<float>(std::clamp(x, 10, 750)), 405};
            field.box.x = static_cast<float>(x);
            ASSERT_TRUE(reached(field.mineralBody(1)) && reached(field.boxBody())) << area << " at " << x;
        }
    }
}

TEST(MiningField, RoamersAndWalkersStayWhileDriftersLeaveForGood) {
    for (const int area : {5, 8, 12}) {
        MiningRun run({.area = area, .seed = 3});
        play(run, 2000);
        const MineField& field = run.field();
        const auto onField = [](float x) { return x > 0 && x < 800; };
        for (int slot = 1; slot <= field.gemNum; ++slot) {
            EXPECT_EQ(onField(field.minerals[slot].position.x), area != 12) << area;
        }
        for (int slot = 1; slot <= field.obstacleNum; ++slot) {
            EXPECT_EQ(onField(field.hazards[slot].position.x), area != 12) << area;
        }
    }
}

TEST(MiningField, BombsLieInPairsAcrossTheField) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
        const MiningRun run({.area = 13, .seed = seed});
        for (int slot = 1; slot <= 7; ++slot) {
            // Both sides use whole-number division: positions from 180 up to 360 are band 1, which
            // belongs to slots 2 and 3, and slots 6 and 7 belong to band 3. Slot 1 has band 0 to
            // itself.
            const int band = static_cast<int>(run.field().hazards[slot].position.x) / 180;
            EXPECT_EQ(band, slot / 2) << "seed " << seed;
        }
    }
}

TEST(MiningField, MineralsJumpEveryFourthSecondExceptCaughtOnes) {
    MiningRun run({.area = 15});
    diveFor(run, Cue::MineralHooked);
    for (int second = 1; second <= 8; ++second) {
        run.secondPassed();
        EXPECT_EQ(run.takeCues().has(Cue::Jumped), second % 4 == 0);
    }
    EXPECT_EQ(std::ranges::count_if(run.field().minerals, &Mineral::inPlay), run.field().gemNum - 1);
}

TEST(MiningField, FadedMineralsEndTheRunAfterTwentySeconds) {
    MiningRun run({.area = 16});
    for (int second = 1; second <= 20; ++second) {
        EXPECT_TRUE(run.running());
        run.secondPassed();
    }
    EXPECT_TRUE(run.takeCues().has(Cue::Ended));
    EXPECT_EQ(run.mineralOpacity(), 0);
    EXPECT_FALSE(run.perfect());
}

TEST(MiningHook, EachObstacleSlowsTheAscentInItsOwnWay) {
    struct Case {
        int area;
        Cue hit;
        Load load;
        float ascent;
        int counted;
    };
    for (const auto& [area, hit, load, ascent, counted] : {
             Case{3, Cue::BlockHooked, Load::Boulder, 3, 1},
             Case{4, Cue::BlockHooked, Load::Weight, 1, 1},
             Case{5, Cue::CreatureHooked, Load::Walker, 2, 1},
             Case{6, Cue::CreatureHooked, Load::Plant, 2, 1},
             Case{7, Cue::ShellHooked, Load::Shell, 10, 0},
             Case{12, Cue::CreatureHooked, Load::Carrier, 2, 1},
             Case{14, Cue::BombHit, Load::Nothing, 10, 1},
         }) {
        SCOPED_TRACE(area);
        MiningRun run({.area = area, .dynamite = 1});
        diveFor(run, hit);
        EXPECT_EQ(run.hook().load, load);
        EXPECT_EQ(run.hook().mineMachineSpeedNum, ascent);
        // A free hook rises at 10. The shell and the bomb leave that speed as it is, so no
        // Dynamite is offered for them, although the bomb counts as an obstacle and the shell does
        // not.
        EXPECT_EQ(run.dynamiteOffered(), ascent < 10);
        haulUp(run);
        EXPECT_EQ(run.hook().mineMachineSpeedNum, 10);
        EXPECT_EQ(run.tally().obstacleGetNum, counted);
        EXPECT_EQ(run.tally().gemCheckNum, 0);
        EXPECT_FALSE(run.dynamiteOffered());
    }
}

TEST(MiningHook, ACarriersMineralWaitsUntilAnObstacleIsBroughtUp) {
    MiningRun run({.area = 11, .dynamite = 1});
    const auto waiting = [&] { return std::ranges::count_if(run.field().minerals, &Mineral::held); };
    diveFor(run, Cue::CreatureHooked);
    run.useDynamite();
    haulUp(run);
    // Dynamite removes the creature on the way, so no obstacle is brought up and its mineral goes
    // on waiting. The second creature adds another, and bringing it up ends the wait of both.
    EXPECT_EQ(waiting(), 1);

    diveFor(run, Cue::CreatureHooked);
    EXPECT_FALSE(run.dynamiteOffered()) << "the only Dynamite is gone, whether or not the server has answered";
    EXPECT_EQ(waiting(), 2);
    haulUp(run);
    EXPECT_EQ(waiting(), 0);
}

TEST(MiningHook, ABlastDestroysWhatIsNearAndTheBombGoesOffOnce) {
    platform::Random random(1);
    MineField field(13, random);
    for (Mineral& mineral : field.minerals) {
        mineral = {};
    }
    field.hazards[4].position = {400, 200};
    field.minerals[1].position = {499, 249};
    field.minerals[2].position = {500, 200};
    field.minerals[3].position = {400, 250};
    // The bomb stands at (400, 200). Mineral 1 is 99 across and 49 down and goes; mineral 2 at
    // exactly 100 across and mineral 3 at exactly 50 down stay, which makes both limits exclusive.
    EXPECT_EQ(field.obstacleBombEffect(4), 1);
    EXPECT_FALSE(field.minerals[1].inPlay());
    EXPECT_NE(field.hazardAt(field.hazardBody(4)), 4);
}

TEST(MiningHook, TheClockFreezesARisingHookAndItsExplosionEndsTheRunOnce) {
    MiningRun run({.area = 7, .increaseTime = true});
    diveFor(run, Cue::ShellHooked);
    const float height = run.hook().y;
    for (int second = 0; second < 50; ++second) {
        EXPECT_EQ(run.clockState(), 50 - second);
        run.secondPassed();
    }
    // The seconds passed without a step, so the explosion has yet to play. It lasts fifteen
    // frames: fourteen leave the run going and the next ends it.
    play(run, 14);
    EXPECT_TRUE(run.running());
    play(run, 1);
    EXPECT_TRUE(run.takeCues().has(Cue::Ended));
    EXPECT_EQ(run.hook().y, height);
    play(run, 60);
    EXPECT_FALSE(run.takeCues().has(Cue::Ended));
}

TEST(BonusBox, HoldsMoreInLaterAreas) {
    platform::Random random(1);
    for (const auto& [area, goldShare, least, most] :
         {std::tuple{5, 70, 50, 200}, {6, 60, 100, 200}, {13, 50, 100, 300}, {17, 43, 200, 300}}) {
        std::multiset<int> amounts;
        for (int roll = 0; roll < 10000; ++roll) {
            if (const Prize prize = rollBonusBox(area, random); !prize.piece) {
                amounts.insert(prize.bonusGetNum);
            }
        }
        // Of 10000 rolls, 7000 with Gold give 70, the share in per cent. The multiset is sorted,
        // so its first and last entries are the smallest and largest amounts.
        EXPECT_NEAR(static_cast<double>(amounts.size()) / 100, goldShare, 2) << area;
        EXPECT_EQ(*amounts.begin(), least);
        EXPECT_EQ(*amounts.rbegin(), most);
    }
}

} // namespace
