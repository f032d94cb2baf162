#include "mainmap/MiningScreen.h"
#include "mainmap/Workshop.h"
#include "root/GameRoot.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using game::Achievement;

int progress(Player& player, Achievement achievement) {
    return std::stoi(player.record().entry("achievementProgressInfoArray", static_cast<int>(achievement)));
}

/// Mines, crafts in every way there is, upgrades the machine and opens the next area, all by touch; then finds it all
/// as it was after a restart.
TEST(GameLoop, MinesCraftsUpgradesAndUnlocksAndKeepsItAllOverARestart) {
    World world;
    Player ann(world, {.cash = 10,
                       .gold = 4000,
                       .level = 2,
                       .jewels = {25},
                       .materials = {8, 8, 8},
                       .minerals = {5},
                       .mineItems = {0, 1, 1, 1}});
    ann.start();

    // A run in area 1, with the three items that are used by themselves.
    ann.tap("btn_menu2");
    ann.tapWhenReady("mc_minearea1");
    ann.tapWhenReady("btn_go");
    ann.playMiningRun(60);
    ann.waitFor("btn_craftgo");
    const game::MiningRun& run = ann.root().screens.mining().run();
    ann.settle();
    const int caught = run.tally().gemCheckNum;
    ASSERT_GE(caught, 5);
    EXPECT_EQ(ann.record().minerals(1), 5 + 2 * caught);
    EXPECT_THAT(ann.record().text("quorvelGameMineItemHoldInfo"), testing::StartsWith("0,0,0,0"));

    // To the machines: a craft finished at once, one collected from the row and one from the town's marker.
    ann.tap("btn_craftgo");
    ann.waitFor("btn_get1");
    ann.frames(10);
    ann.tap("btn_get1");
    ann.tap("btn_get1");
    ann.tapWhenReady("mc_complete.btn_right");
    ann.frames(20);
    ann.tap("btn_get1");
    world.skipSeconds(180);
    ann.tap("btn_get1");
    ann.frames(15);
    ann.tap("btn_get1");
    world.skipSeconds(180);
    ann.tap("btn_switch2");
    ann.frames(10);
    const platform::Point marker = ann.centre("mc_jeweldone1");
    ann.drag({marker.x - 30, marker.y}, {marker.x + 30, marker.y}, 4);
    ann.frames(15);
    ann.settle();
    EXPECT_EQ(ann.record().jewels(1), 28);
    EXPECT_EQ(ann.record().cash(), 10 + (run.perfect() ? 1 : 0) - 1);
    EXPECT_EQ(jewelsCrafted(ann), 3);

    // The machine's next level, then the next area.
    ann.tap("btn_switch1");
    ann.frames(10);
    ann.tap("mc_upgrade1");
    ann.tapWhenReady("btn_upgrade1");
    ann.settle();
    ann.back();
    ann.tap("btn_switch2");
    ann.frames(10);
    ann.tap("btn_menu2");
    ann.tapWhenReady("btn_unlock");
    ann.tapWhenReady("mc_mineunlockpupup.btn_unlock");
    ann.waitWhileShown("txt_needlevel");
    ann.settle();
    const ServerRecord before = ann.record();
    EXPECT_EQ(before.machineLevel(1), 2);
    EXPECT_EQ(before.machineLevel(2), 1);
    EXPECT_EQ(before.jewels(1), 3);

    ann.restart(60);
    const ServerRecord after = ann.record();
    for (const char* field :
         {"quorvelGameJewelHoldInfo", "quorvelGameGemHoldInfo", "quorvelGameMaterialHoldInfo", "quorvelGameCraftInfo",
          "quorvelGameMineItemHoldInfo", "quorvelGameCashNum", "quorvilGameGoldNum", "achievementProgressInfoArray"}) {
        EXPECT_EQ(after.text(field), before.text(field)) << field;
    }
    EXPECT_EQ(progress(ann, Achievement::MiningRuns), 1);
    ann.tap("btn_menu2");
    ann.waitFor("mc_minearea2");
    // The crafts took longer than the area's cooldown.
    EXPECT_EQ(ann.state("mc_minearea1.btn_start"), 1);
    EXPECT_EQ(ann.state("mc_minearea2"), 2);
    EXPECT_EQ(ann.text("mc_minearea2.txt_num"), "GO!");
    EXPECT_EQ(ann.label("mc_needgoldnum"), "g3000");
    ann.back();
    ann.tap("btn_switch1");
    ann.frames(10);
    EXPECT_EQ(ann.state("mc_upgrade1"), 2);
    EXPECT_TRUE(ann.shown("mc_upgrade2"));
}

} // namespace
} // namespace support
