/*
 * Exercises paying Cash to end a running craft at once. Each test builds its own world and an
 * account with one craft's worth of minerals for machine 4, opens the popup by touch, then moves
 * the clock or the screens under it. The checks read the server's record, so a double charge or a
 * second jewel shows up there.
 */
#include "mainmap/Workshop.h"

#include <gmock/gmock.h>

namespace support {
namespace {

/// Machine 4 takes 210 seconds, which cost 2 Cash to skip.
Account crafter(int cash) {
    return {.cash = cash, .minerals = {0, 0, 0, 5}, .machines = {1, 1, 1, 1}};
}

// The first tap starts the craft and the second, on a machine now running, asks to finish it. On
// return the popup's button is ready to be tapped.
void startCraftAndAskToFinish(Player& player) {
    startInWorkshop(player);
    player.tap("btn_get4");
    player.tap("btn_get4");
    player.waitFor("mc_complete.btn_right");
}

TEST(InstantFinish, HandsTheJewelOverForThePriceOfTheMoment) {
    // The price follows the time left: 210 - 10 = 200 seconds still cost 2 Cash, 199 cost 1.
    for (const auto& [wait, price] : {std::pair{10, 2}, {11, 1}}) {
        World world;
        Account account = crafter(2);
        account.language = price == 2 ? "ko" : "en";
        Player ann(world, account);
        startCraftAndAskToFinish(ann);
        world.skipSeconds(wait);
        ann.look("instant-finish");
        EXPECT_EQ(ann.text("btn_right.txt_num"), std::to_string(price));

        const platform::Point button = ann.centre("btn_right");
        // Only the first tap may count. At a price of 1, a second charge would leave 0 Cash
        // instead of 1.
        ann.tap(button);
        ann.tap(button);
        ann.frames(16);
        EXPECT_EQ(ann.label("mc_complete"), "closed");
        EXPECT_FALSE(ann.shown("mc_crafttimer4"));
        EXPECT_EQ(ann.record().cash(), 2 - price);
        EXPECT_EQ(ann.record().jewels(4), 1);
        EXPECT_EQ(jewelsCrafted(ann), 1);
    }
}

TEST(InstantFinish, GivesWayToTheNoticeWhenCashIsShort) {
    World world;
    Player ann(world, crafter(1));
    startCraftAndAskToFinish(ann);
    ann.tap("btn_right");
    ann.tapWhenReady("btn_no2");
    EXPECT_TRUE(ann.reachable("btn_get4"));
    EXPECT_EQ(ann.record().cash(), 1);
}

TEST(InstantFinish, SaysWhenTheVaultIsFullUntilItIsOpenedAgain) {
    World world;
    Account account = crafter(5);
    account.jewels = {200};
    Player ann(world, account);
    startCraftAndAskToFinish(ann);
    ann.tap("btn_right");
    ann.look("instant-finish-full");
    EXPECT_TRUE(ann.sees("The safe is full!"));

    ann.tap("mc_complete.btn_x");
    ann.tap("btn_get4");
    ann.waitFor("btn_right");
    EXPECT_FALSE(ann.sees("The safe is full!"));
    EXPECT_EQ(ann.record().cash(), 5);
}

TEST(InstantFinish, TakesNoCashForACraftThatEndsWhileItOpensOrFinishes) {
    // The craft ends either right after the tap that opens the popup or right after the tap that
    // pays. Both times the popup closes by itself and all 5 Cash remain.
    for (const bool whileOpening : {true, false}) {
        World world;
        Player ann(world, crafter(5));
        startInWorkshop(ann);
        ann.tap("btn_get4");
        ann.tap("btn_get4");
        if (!whileOpening) {
            ann.tapWhenReady("btn_right");
        }
        world.skipSeconds(210);
        ann.frames(20);
        EXPECT_EQ(ann.label("mc_complete"), "closed");

        ann.tap("btn_get4");
        ann.settle();
        EXPECT_EQ(ann.record().cash(), 5);
        EXPECT_EQ(ann.record().jewels(4), 1);
        EXPECT_EQ(jewelsCrafted(ann), 1);
    }
}

TEST(InstantFinish, IsGoneWhenItsCraftEndedOnAnotherScreen) {
    World world;
    Player ann(world, crafter(5));
    startCraftAndAskToFinish(ann);
    ann.back();
    ann.frames(10);
    // Going back leaves the popup open, so what closes it below is the end of the craft.
    EXPECT_EQ(ann.label("mc_complete"), "open");
    ann.tap("mc_goldbuy");
    world.skipSeconds(210);
    ann.back();
    EXPECT_EQ(ann.label("mc_complete"), "closed");
}

} // namespace
} // namespace support
