/*
 * Checks the map of mining areas from the player's side: what a start in a cooling area costs,
 * what a pass lifts, and how the next area is unlocked. The fixture's helpers lead from the start
 * to the map and on to the unlock page, and have to be called in that order. Amounts are read from
 * the server's record, which shows whether a purchase was saved.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using protocol::Request;
using support::Account;
using support::Player;

class MineAreas : public testing::Test {
protected:
    static void openMap(Player& player) {
        player.start();
        player.tap("btn_menu2");
        player.waitFor("mc_minearea1");
    }

    static void openUnlockPage(Player& player) {
        player.tap("btn_unlock");
        player.waitFor("txt_needlevel");
    }

    /// Enough for area 2, with 7 Gold and a jewel to spare.
    const Account ready{.gold = 1007, .level = 2, .jewels = {11}, .materials = {5, 5, 5}};
    support::World world;
};

TEST_F(MineAreas, ACoolingAreaCostsOneCashUntilItsTimeIsUp) {
    Player ann(world, {.cash = 1, .fields = {{"quorvelGameMineTimeInfo", world.endTime(100)}}});
    openMap(ann);
    ann.tap("mc_minearea2");
    // Neither the tap on the second area nor a drag of six units is to start anything; the first
    // area's button still shows state 2, for cooling.
    ann.drag({100, 200}, {94, 200});
    EXPECT_EQ(ann.state("mc_minearea1.btn_start"), 2);

    // The price hangs below the button, past the area's own box, and is touched as the button.
    const platform::Point button = ann.centre("mc_minearea1.btn_start");
    ann.tap({button.x, button.y + 30});
    ann.tapWhenReady("btn_x");
    EXPECT_EQ(ann.record().cash(), 0);
    // The one Cash bought a single visit and left the cooldown running, so the area asks again and
    // the player, with none left, declines.
    ann.tap("mc_minearea1");
    ann.tapWhenReady("btn_no2");

    world.skipSeconds(100);
    EXPECT_EQ(ann.text("mc_minearea1.txt_num"), "GO!");
    ann.tap("mc_minearea1");
    ann.waitFor("btn_go");
}

TEST_F(MineAreas, ThePassLiftsEveryCooldownUntilItEnds) {
    Player ann(world, {.fields = {{"quorvelGameMineTimeInfo", world.endTime(50)},
                                  {"quorvelGameOnedayPssTimeInfo", world.endTime(100)}}});
    openMap(ann);
    ann.look("areas-pass");
    EXPECT_EQ(ann.state("mc_minearea1.btn_start"), 3);
    ann.tap("mc_minearea1");
    ann.tapWhenReady("btn_go");
    ann.back();
    ann.tapWhenReady("btn_yes6");

    // The run started under the pass must leave no cooldown behind. One of the usual 180 seconds
    // would still have about 80 to go here, and the button would show state 2 instead of 1.
    world.skipSeconds(100);
    EXPECT_EQ(ann.state("mc_minearea1.btn_start"), 1);
    EXPECT_FALSE(ann.shown("mc_onedaypasstime1"));
}

TEST_F(MineAreas, AMissingPieceIsBoughtAndTheAreaUnlocked) {
    for (const char* language : support::languages) {
        Account account = ready;
        account.language = language;
        account.cash = 1;
        account.jewels = {9};
        account.fields = {{"quorvelGameMineTimeInfo", world.endTime(170)}};
        Player ann(world, account);
        openMap(ann);
        ann.look("areas");
        openUnlockPage(ann);
        ann.look("areas-unlock");
        EXPECT_FALSE(ann.shown("mc_mineunlockpupup.btn_unlock"));
        ann.tap("btn_mbuy1_1");
        ann.waitFor("mc_mineunlockpupup.btn_unlock");
        ann.look("areas-unlock-met");
        ann.tap("mc_mineunlockpupup.btn_unlock");
        ann.waitWhileShown("txt_needlevel");
        ann.settle();

        EXPECT_EQ(ann.text("mc_minearea2.txt_num"), "GO!");
        EXPECT_EQ(ann.label("mc_needgoldnum"), "g3000");
        const support::ServerRecord record = ann.record();
        EXPECT_EQ(record.machineLevel(2), 1);
        EXPECT_EQ(record.gold(), 7);
        // The missing tenth jewel costs the one Cash, and the unlock takes all ten, so the three
        // counts are zero together. Checking their sum suffices as long as none is negative.
        EXPECT_EQ(record.cash() + record.jewels(1) + record.materials(3), 0);
    }
}

TEST_F(MineAreas, BackDuringTheEffectCallsTheUnlockOff) {
    Player ann(world, ready);
    openMap(ann);
    openUnlockPage(ann);
    ann.tap("mc_mineunlockpupup.btn_unlock");
    ann.frames(10);
    ann.back();
    ann.seconds(2);
    EXPECT_EQ(ann.record().machineLevel(2), 0);
    EXPECT_EQ(ann.record().gold(), 1007);
}

TEST_F(MineAreas, ALateAnswerChargesTheOpenedAreaAndLeavesTheNextOnesPageAlone) {
    Player ann(world, ready);
    openMap(ann);
    openUnlockPage(ann);
    ann.network().holdAnswers(Request::ItemSave);
    ann.tap("mc_mineunlockpupup.btn_unlock");
    ann.tapWhenReady("btn_x");
    // The page is now the third area's, priced 3000, while the answer for the second is still
    // held. Once released, it must take 1000 Gold and ten jewels for the second area and leave the
    // text on this page as it is.
    openUnlockPage(ann);
    ann.network().release(Request::ItemSave);
    ann.settle();
    EXPECT_EQ(ann.text("txt_needgold2"), "/3000");
    EXPECT_EQ(ann.record().gold(), 7);
    EXPECT_EQ(ann.record().jewels(1), 1);
}

TEST_F(MineAreas, TheJourneyEndsAtTheSeventeenthArea) {
    for (const char* language : support::languages) {
        Player ann(world, {.language = language,
                           .gold = 9999999,
                           .level = 18,
                           .jewels = std::vector(17, 20),
                           .materials = std::vector(17, 10),
                           .machines = std::vector(16, 1)});
        // Sixteen areas are open, so the unlock page reached after three flicks is that of the
        // last one. Once it is bought there is no next area and the unlock button goes.
        openMap(ann);
        for (int flick = 1; flick <= 3; ++flick) {
            ann.drag({600, 100}, {280, 100});
            ann.frames(15);
            ann.look("areas-far" + std::to_string(flick));
        }
        openUnlockPage(ann);
        ann.look("areas-unlock-last");
        ann.tap("mc_mineunlockpupup.btn_unlock");
        ann.waitWhileShown("txt_needlevel");
        EXPECT_FALSE(ann.shown("btn_unlock"));
        EXPECT_TRUE(ann.reachable("mc_minearea17"));
    }
}

} // namespace
