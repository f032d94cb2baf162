/*
 * Checks the popup that raises a machine's level for Gold, jewels and materials, and sells missing
 * pieces for Cash. The tests open it from the workshop, switch machines on its strip of jewels,
 * and compare its texts and buttons with the server's record. The upgrade button shows only while
 * the jewels and materials suffice; Gold is checked when it is tapped.
 */
#include "mainmap/Workshop.h"

#include <gmock/gmock.h>

namespace support {
namespace {

void openUpgrade(Player& player, int machine) {
    startInWorkshop(player);
    player.tap("mc_upgrade" + std::to_string(machine));
    player.waitFor("btn_x1");
}

TEST(MachineUpgrade, SellsAMissingPieceAndThenUpgrades) {
    for (const char* language : languages) {
        World world;
        // Exactly one upgrade's worth, less one piece of the second material, which the single
        // Cash buys. Row 1 of the needs is the jewel, so that material stands in row 3.
        Player ann(world, {.language = language, .cash = 1, .gold = 3000, .jewels = {15}, .materials = {3, 2, 3}});
        openUpgrade(ann, 1);
        ann.look("upgrade-short");
        EXPECT_EQ(ann.text("txt_needmaterial1_3"), "2/3");
        EXPECT_EQ(ann.text("txt_nextgold1"), "26");
        EXPECT_EQ(ann.text("txt_nexttime1"), "170");
        EXPECT_FALSE(ann.shown("btn_upgrade1"));

        ann.tap("btn_mbuy1_3");
        ann.frames(20);
        ann.look("upgrade-ready");
        ann.tap("btn_upgrade1");
        ann.settle();
        EXPECT_EQ(ann.text("txt_level1"), "2");
        EXPECT_EQ(ann.text("txt_needmaterial1_1"), "0/15");
        ann.back();
        EXPECT_EQ(ann.state("mc_upgrade1"), 2);

        const ServerRecord record = ann.record();
        EXPECT_EQ(record.machineLevel(1), 2);
        // 3000 Gold, 1 Cash, 15 jewels and 2 + 1 pieces are all used up, so the sum is zero.
        EXPECT_EQ(record.gold() + record.cash() + record.jewels(1) + record.materials(2), 0);
    }
}

TEST(MachineUpgrade, ChargesTheUpgradedMachineOnceWhenThePopupMovesOnBeforeTheAnswer) {
    World world;
    Player ann(world, {.gold = 9000, .jewels = {20, 20}, .materials = {5, 5, 5}, .machines = {1, 1}});
    openUpgrade(ann, 1);
    // Has to come before the tap, so that the upgrade is still unanswered while the popup moves to
    // other machines.
    ann.network().holdAnswers(Request::ItemSave);
    ann.tap("btn_upgrade1");
    for (const char* jewel : {"mc_jewelclip1.mc_jewel2", "mc_jewelclip1.mc_jewel1", "mc_jewelclip1.mc_jewel2"}) {
        ann.tap(jewel);
        // One upgrade takes 3 of the 5 pieces of each material, and the 2 left are too few for
        // another on either machine.
        EXPECT_FALSE(ann.shown("btn_upgrade1")) << "the materials are spoken for";
    }
    ann.back();
    ann.network().release();
    ann.settle();

    const ServerRecord record = ann.record();
    EXPECT_EQ(record.gold(), 6000);
    EXPECT_EQ(record.jewels(1), 5);
    // The popup last stood on machine 2, yet the charge belongs to machine 1, where the tap was
    // made.
    EXPECT_EQ(record.jewels(2), 20);
    EXPECT_EQ(record.materials(1), 2);
}

TEST(MachineUpgrade, ComesBackFromAShortageForTheSameMachine) {
    World world;
    Player ann(world, {.gold = 3499, .jewels = {0, 15}, .materials = {4, 4, 4}, .machines = {1, 4}});
    openUpgrade(ann, 2);
    // Jewels and materials are enough, so the button is there, but 3499 Gold do not cover the step
    // from level 4.
    ann.tap("btn_upgrade1");
    ann.tapWhenReady("btn_no3");
    EXPECT_EQ(ann.text("txt_level1"), "4");
    EXPECT_TRUE(ann.reachable("btn_upgrade1"));

    ann.tap("mc_jewelclip1.mc_jewel1");
    ann.tap("btn_mbuy1_1");
    ann.tapWhenReady("btn_no2");
    EXPECT_EQ(ann.text("txt_level1"), "1");
    // Both shortages are found before anything is asked of the server.
    EXPECT_THAT(ann.network().sent(), testing::IsEmpty());
}

TEST(MachineUpgrade, SellsNoJewelIntoAFullVaultButStillAMaterial) {
    World world;
    // The vault's room is shared by all kinds: 200 jewels of kind 2 leave none for one of kind 1.
    // Materials take up no room there.
    Player ann(world, {.cash = 5, .jewels = {0, 200}});
    openUpgrade(ann, 1);
    ann.tap("btn_mbuy1_1");
    ann.look("upgrade-vault-full");
    EXPECT_TRUE(ann.sees("금고가 가득찼습니다!"));
    ann.tap("btn_mbuy1_2");
    ann.settle();
    EXPECT_EQ(ann.record().cash(), 4);
    EXPECT_EQ(ann.record().materials(1), 1);
}

TEST(MachineUpgrade, ReachesTheLastMachineOnItsStripAndOffersNothingAtTheTopLevel) {
    for (const char* language : languages) {
        World world;
        Player ann(world, {.language = language, .machines = std::vector(17, 10)});
        openUpgrade(ann, 1);
        const float y = ann.centre("mc_jewelclip1").y;
        ann.drag({700, y}, {100, y});
        ann.drag({700, y}, {100, y});
        // The second drag finds the strip's end, where it must stop with the last jewel in reach.
        EXPECT_EQ(ann.element("mc_jewelclip1").x(), -758);
        EXPECT_EQ(ann.text("txt_time1"), "50") << "a drag chooses nothing";

        ann.tap("mc_jewelclip1.mc_jewel17");
        ann.look("upgrade-top");
        EXPECT_EQ(ann.text("txt_time1"), "210");
        EXPECT_EQ(ann.text("txt_current1"), "MAX");
        EXPECT_EQ(ann.text("txt_nextlevel1"), "");
        EXPECT_FALSE(ann.shown("btn_mbuy1_1"));
        EXPECT_FALSE(ann.shown("btn_upgrade1"));
    }
}

} // namespace
} // namespace support
