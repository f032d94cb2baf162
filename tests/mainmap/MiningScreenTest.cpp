/*
 * Plays mining runs through the whole game, from the main map to the result page, with a script or
 * a helper pressing the stage. Miner extends the simulated player: its constructor opens the areas
 * up to the chosen one and walks to the ready page, after which a test starts the run itself. The
 * helpers read the screen's live run to decide when to press, and the tests compare pages, record,
 * cooldowns and drawn positions with it.
 */
#include "mainmap/MiningScreen.h"

#include "drive/ScriptedMiner.h"
#include "root/GameRoot.h"
#include "support/Allocations.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using game::Load;
using game::MiningRun;
using support::Account;
using support::Player;
using support::World;
using Move = game::Hook::Move;

/// A player who has come from the main map to an area's ready page.
class Miner : public Player {
public:
    Miner(World& world, int area, Account account = {}) : Player(world, withAreas(std::move(account), area)) {
        start();
        tap("btn_menu2");
        choose(area);
    }

    void choose(int area) {
        const std::string tile = "mc_minearea" + std::to_string(area);
        waitFor(tile);
        // The flicks go towards later areas alone. A tile to the left of the view has to be
        // dragged back before this is called, or the loop does not reach it.
        while (!reachable(tile)) {
            drag({600, 100}, {400, 100});
            frames(15);
        }
        tap(tile);
        waitFor("btn_go");
    }

    const MiningRun& run() { return root().screens.mining().run(); }

    void playUntil(const std::function<bool()>& done) {
        waitUntil(
            [&] {
                // The goal is tested before the script acts, so the finger makes no further move
                // once it is met. It may still be down at that moment, hence the release after the
                // wait.
                const bool over = done();
                if (!over) {
                    script_.play(run(), stage());
                }
                return over;
            },
            "the scripted miner's goal", 60);
        release();
    }

    void playToResult() {
        playUntil([&] { return !run().running(); });
        waitFor("btn_minego");
        settle();
    }

    /// Dives as soon as that will bring the load up, and lets go once it hangs on the hook. False when other things
    /// lie in the way.
    bool hook(Load load) {
        for (int frame = 0; frame < 150; ++frame, frames(1)) {
            // The dive is tried on a copy, and the finger comes down only if it would end with the
            // wanted load. The real hook must be swinging too, since a hook still on its way up
            // could carry the same load from an earlier dive.
            MiningRun dive = run();
            for (dive.btnDown(); dive.hook().isCharMove == Move::Diving;) {
                dive.step();
            }
            if (run().hook().isCharMove == Move::Swinging && dive.hook().load == load) {
                press("btn_touch");
                waitUntil([&] { return run().hook().load == load; });
                release();
                return true;
            }
        }
        return false;
    }

    /// Starts runs, paying Cash for each further one, until one lets the hook through to the load.
    void goAndHook(Load load) {
        // A run starts the cooldown, so a repeat costs one Cash. The accounts that use this hold
        // 30, which allows one free run and thirty paid ones.
        for (tap("btn_go"); !hook(load); tap("btn_go")) {
            quitAndReturn();
        }
    }

    void quitAndReturn() {
        back();
        tapWhenReady("btn_yes6");
        choose(run().setup().area);
    }

    int cooldown(int area) { return root().countdowns.mineCooldown(area).count(); }
    int progress(game::Achievement achievement) {
        return std::stoi(record().entry("achievementProgressInfoArray", static_cast<int>(achievement)));
    }

private:
    static Account withAreas(Account account, int area) {
        // Replaces whatever machines the account came with: area 3 gives three entries of level 1,
        // so area 3 is the last one open.
        account.machines.assign(static_cast<std::size_t>(area), 1);
        return account;
    }

    drive::ScriptedMiner script_;
};

class Mining : public testing::Test {
protected:
    World world;
};

TEST_F(Mining, APerfectRunPaysOnceAndTheCooldownStartsAfreshOnLeaving) {
    Miner ann(world, 1);
    ann.tap("btn_go");
    EXPECT_EQ(ann.track(), "bgs_2");
    EXPECT_EQ(ann.cooldown(1), 180);
    ann.playToResult();
    EXPECT_EQ(ann.track(), "");
    EXPECT_EQ(ann.state("mc_resulttext"), 2);
    EXPECT_EQ(ann.state("mc_current.mc_num2"), 7);
    EXPECT_TRUE(ann.element("btn_craftgo.mc_effect").playing());
    EXPECT_FALSE(ann.element("btn_minego.mc_effect").playing());
    ann.tap("btn_getcash");
    // The pause tells the two starts of the cooldown apart. Had it run on since btn_go, at most
    // 150 seconds could be left; 180 shows a new start on leaving. The second press of btn_getcash
    // must not pay again, so Cash ends at 1.
    ann.seconds(30);
    ann.tap("btn_getcash");
    ann.tap("btn_craftgo");
    EXPECT_EQ(ann.cooldown(1), 180);
    EXPECT_EQ(ann.root().flags.gameMainNum, game::MapLevel::Machines);

    ann.settle();
    ann.restart();
    EXPECT_GT(ann.cooldown(1), 150);
    EXPECT_EQ(ann.record().cash(), 1);
    EXPECT_EQ(ann.record().minerals(1), 6);
    EXPECT_EQ(ann.progress(game::Achievement::MiningRuns), 1);
    EXPECT_EQ(ann.progress(game::Achievement::PerfectRuns), 1);
}

TEST_F(Mining, HeldItemsAreUsedAndAFullVaultTakesOnlyWhatFits) {
    for (const char* language : support::languages) {
        // A stock of 195 leaves room for five more minerals. The last three items fall by one,
        // from 2, 1, 3 to 1, 0, 2, while the 120 of the first stay because none is used.
        Miner ann(world, 1, {.language = language, .minerals = {195}, .mineItems = {120, 2, 1, 3}});
        ann.look("mining-ready");
        ann.tap("btn_go");
        EXPECT_EQ(ann.text("txt_time"), "25");
        ann.playToResult();
        ann.frames(20);
        ann.look("mining-perfect");
        EXPECT_NE(ann.text("mc_minereadyclip.txt_message"), "");
        EXPECT_TRUE(ann.shown("mc_item2effect"));
        EXPECT_EQ(ann.record().minerals(1), 200);
        EXPECT_THAT(ann.record().text("quorvelGameMineItemHoldInfo"), testing::StartsWith("120,1,0,2"));
    }
}

TEST_F(Mining, ShowsOneCloseControlAtATimeAndNothingOfTheRunAroundThePages) {
    Miner ann(world, 1);
    EXPECT_TRUE(ann.reachable("btn_x"));
    EXPECT_FALSE(ann.shown("btn_x3"));
    EXPECT_FALSE(ann.shown("mc_char"));
    ann.tap("btn_go");
    EXPECT_TRUE(ann.reachable("btn_x3"));
    EXPECT_TRUE(ann.shown("mc_char"));
    EXPECT_TRUE(ann.shown("mc_minegametimerclip"));
    ann.playToResult();
    EXPECT_FALSE(ann.shown("btn_x3"));
    EXPECT_FALSE(ann.shown("mc_char")) << "over the result";
    EXPECT_FALSE(ann.shown("mc_minegametimerclip")) << "over the result";
    ann.tap("btn_minego");
    ann.waitFor("mc_minearea1");
    ann.tap("mc_minearea1");
    ann.waitFor("mc_popupeffect");
    EXPECT_FALSE(ann.shown("btn_x3")) << "while the page pops in";
    ann.waitFor("btn_go");
    EXPECT_FALSE(ann.shown("btn_x3"));
    EXPECT_FALSE(ann.shown("mc_char")) << "where the last run left the cart";
}

TEST_F(Mining, AnItemBoughtOnTheReadyPageShowsThere) {
    Miner ann(world, 1, {.gold = 800});
    ann.tap("mc_item1");
    ann.tapWhenReady("btn_yes4");
    ann.tapWhenReady("btn_yes5");
    EXPECT_EQ(ann.text("mc_item1.txt_holdnum"), "10");
    ann.back();
    EXPECT_TRUE(ann.shown("mc_minearea1"));
    EXPECT_EQ(ann.cooldown(1), 0);
}

TEST_F(Mining, TimeRunsOutUnderTheQuitQuestion) {
    for (const char* language : support::languages) {
        Miner ann(world, 2, {.language = language});
        ann.tap("btn_go");
        // The run goes on behind the question. Left unanswered, the question gives way to the
        // result page when the time is up.
        ann.seconds(12);
        ann.tap("btn_x3");
        ann.waitFor("btn_yes6");
        ann.frames(10);
        ann.look("mining-quit");
        ann.waitFor("btn_main");
        ann.frames(20);
        ann.look("mining-result");
        EXPECT_FALSE(ann.shown("btn_yes6"));
        EXPECT_THAT(ann.sounds(), testing::IsSupersetOf({"efs_18_1", "efs_19"}));
        EXPECT_EQ(ann.record().cash(), 0);
    }
}

TEST_F(Mining, QuittingKeepsOnlyTheBoxAndLeavesNothingToTheNextRun) {
    Miner ann(world, 1, {.cash = 30});
    ann.goAndHook(Load::Box);
    ann.waitFor("mc_getbonusbox");
    ann.frames(8);
    ann.look("mining-box");
    // Copied by value, because the screen's run is a different one by the time the prize is
    // compared with the record.
    const game::Prize prize = ann.run().prize();

    ASSERT_TRUE(ann.hook(Load::Mineral));
    ann.back();
    ann.waitFor("btn_yes6");
    // Waits until catchEffect has moved past gem while the question is open, so that the quit
    // falls in the middle of a catch, which must reach neither the next run nor the record.
    ann.waitUntil([&] { return ann.run().hook().catchEffect > game::catchState::gem; });
    ann.tap("btn_yes6");
    EXPECT_EQ(ann.cooldown(1), 180);
    ann.choose(1);
    ann.tap("btn_go");
    ann.frames(30);
    EXPECT_EQ(ann.run().tally().gemCheckNum, 0);
    EXPECT_EQ(ann.record().minerals(1), 0);
    EXPECT_EQ(ann.progress(game::Achievement::MiningRuns), 0);
    EXPECT_EQ(prize.piece ? ann.root().record.held(*prize.piece) : ann.record().gold(), prize.bonusGetNum);
}

TEST_F(Mining, AFullVaultLosesTheBoxsPieceAndSaysSo) {
    Miner ann(world, 17, {.cash = 30, .jewels = {200}, .materials = {200}});
    for (;; ann.quitAndReturn()) {
        ann.goAndHook(Load::Box);
        ann.waitFor("mc_getbonusbox");
        // A box may hold Gold instead, which says nothing about the vault, so runs are repeated
        // until one yields a piece.
        if (ann.run().prize().piece) {
            break;
        }
    }
    ann.frames(10);
    ann.look("mining-box-lost");
    EXPECT_TRUE(ann.sees("safe is full!"));
    EXPECT_EQ(ann.text("mc_getbonusbox.txt_num"), "+1");
    EXPECT_EQ(ann.root().record.vaultJewelHoldTotalNum() + ann.root().record.vaultMaterialHoldTotalNum(), 400);
}

TEST_F(Mining, DynamiteFreesTheHookForOnePiece) {
    Miner ann(world, 3, {.cash = 30, .mineItems = {2}});
    ann.goAndHook(Load::Boulder);
    ann.frames(3);
    ann.look("mining-dynamite");
    ann.tap("btn_blank_item1");
    EXPECT_EQ(ann.label("mc_minemachine.mc_gem"), "i1");
    ann.frames(12);
    EXPECT_EQ(ann.run().hook().isCharMove, Move::Swinging);
    EXPECT_EQ(ann.text("txt_itemnum1"), "1");
    EXPECT_FALSE(ann.shown("btn_blank_item1"));
}

TEST_F(Mining, TheTutorialsRunHasNoClockAndNoWayOut) {
    Miner ann(world, 1);
    // Set before the run starts. Thirty seconds then outlast the 25 that the first area's clock
    // shows even with the items in use.
    ann.root().flags.isTutorialModeNum = true;
    ann.tap("btn_go");
    ann.tap("btn_x3");
    ann.seconds(30);
    EXPECT_TRUE(ann.run().running());
    EXPECT_FALSE(ann.shown("mc_minegametimerclip"));
    EXPECT_FALSE(ann.root().popups.isOpen());
}

/// The picture of a thing is centred in the first displayed box inside its element.
platform::Rect boxOf(const platform::Element& element) {
    return (*std::ranges::find_if(element.children(), &platform::Element::displayed))->bounds();
}

TEST_F(Mining, EveryAreaIsPlayedByTouchAndDrawnWhereItsRulesHit) {
    Miner ann(world, 17, {.mineItems = {99}});
    for (int area = 17; area >= 1; --area) {
        SCOPED_TRACE(area);
        ann.tap("btn_go");
        ann.playUntil([&] { return ann.run().tally().gemCheckNum == 2 && ann.run().hook().load == Load::Mineral; });
        ann.look("mining-area" + std::to_string(area));

        const game::MineField& field = ann.run().field();
        const platform::Transform toStage = ann.element("mc_char").parent()->toStage();
        const auto expectAt = [&](const platform::Rect& drawn, const platform::Rect& body) {
            // The boxes coincide when the drawn one has the body's width plus height and the box
            // around both has it too. Two squares of 20 set 3 apart would give 23 + 20 = 43
            // instead of 40.
            const platform::Rect both = drawn.united(toStage.apply(body));
            EXPECT_NEAR(both.w + both.h, body.w + body.h, 0.01);
            EXPECT_NEAR(drawn.w + drawn.h, body.w + body.h, 0.01);
        };
        const game::MiningScreen& screen = ann.root().screens.mining();
        expectAt(ann.element("mc_hit").bounds(), ann.run().hook().jaws());
        expectAt(boxOf(screen.at("mc_bonusbox")), field.boxBody());
        expectAt(boxOf(screen.at("mc_gem1")), field.mineralBody(1));
        expectAt(boxOf(screen.at("mc_obstacle1")), field.blockBody(1));
        for (int slot = 1; slot <= field.obstacleNum; ++slot) {
            expectAt(boxOf(screen.at("mc_obstaclemove", slot)), field.hazardBody(slot));
        }

        ann.playToResult();
        EXPECT_EQ(ann.record().minerals(area), ann.run().tally().gemCheckNum);
        ann.back();
        if (area > 1) {
            // The areas are played downwards while choose flicks upwards, so a drag to the right
            // first brings the previous tile into view.
            ann.drag({400, 100}, {478, 100});
            ann.frames(15);
            ann.choose(area - 1);
        }
    }
}

TEST_F(Mining, AStepAllocatesNothing) {
    Miner ann(world, 14, {.mineItems = {0, 1, 1, 1}});
    ann.tap("btn_go");
    ann.settle();
    // The silent device keeps a list of the sounds that it is given.
    ann.root().sound.switchSound(false);
    drive::ScriptedMiner script(2);
    platform::Stage& stage = ann.stage();
    // Counting begins after the script and the stage are at hand, so the loop alone is measured.
    // It stops when gemGetNum reaches 6 or the box is hooked, and the last check makes sure that
    // real catches were part of it.
    const support::Allocations allocations;
    while (ann.run().tally().gemGetNum < 6 && ann.run().hook().load != Load::Box) {
        script.play(ann.run(), stage);
        stage.advanceFrame();
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(ann.run().tally().gemCheckNum, 2);
}

} // namespace
