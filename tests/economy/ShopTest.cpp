/*
 * Checks the shop from the player's side: its three tabs, prices, questions, shortages and the
 * countdown of the passes. The helpers enter it from the main map, slide a row into view and
 * confirm a purchase, and the tests compare the texts on screen with the server record. Purchases
 * have to settle before that record is read.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using game::ScreenId;
using protocol::Request;
using testing::ElementsAre;

struct Shop : testing::Test {
    static void enter(support::Player& player) {
        player.tapWhenReady("btn_menu10");
        player.waitFor("btn_x10");
    }

    /// Slides the shelves until the row is in view, and taps it.
    static void choose(support::Player& player, int row) {
        // Rows 1 to 6 are reached by dragging to the right, rows 7 to 12 by dragging to the left.
        // It is done for every choice, so the position left by an earlier one does not matter.
        const platform::Point left{30, 300};
        const platform::Point right{790, 300};
        player.drag(row > 6 ? right : left, row > 6 ? left : right);
        player.tap("mc_itemclip.btn_buy" + std::to_string(row));
    }

    static void buy(support::Player& player, int row) {
        choose(player, row);
        // The first button agrees to the purchase, the second puts away the notice that follows.
        // Settling then lets the server's record catch up.
        player.tapWhenReady("btn_yes4");
        player.tapWhenReady("btn_yes5");
        player.settle();
    }

    static ScreenId screen(support::Player& player) { return player.root().screens.gameMenuNum(); }

    support::World world;
};

TEST_F(Shop, ReadsWellInBothLanguages) {
    for (const auto* language : support::languages) {
        // Long amounts are used on purpose, since they are the likeliest to outgrow their fields
        // in the pictures.
        support::Player ann(world, {.language = language, .cash = 1234567, .gold = 7654321, .mineItems = {9999, 12}});
        ann.start();
        enter(ann);
        buy(ann, 2);
        ann.seconds(1);
        ann.look("shop-items");
        choose(ann, 11);
        ann.seconds(1);
        ann.look("shop-buy-item");
        ann.tap("btn_yes4");
        ann.seconds(1);
        ann.look("shop-item-bought");
        ann.back();
        ann.look("shop-last-items");
        ann.tap("mc_tabbtn.btn_blank2");
        ann.seconds(1);
        ann.look("shop-gold");
        ann.tap("mc_goldclip.btn_buy5");
        ann.seconds(1);
        ann.look("shop-buy-gold");
        ann.tap("btn_yes8");
        ann.seconds(1);
        ann.look("shop-gold-bought");
    }
}

TEST_F(Shop, SellsEveryItemAtItsPrice) {
    // The Cash and Gold are exactly the sum of the twelve prices, so a wrong price leaves a
    // remainder or makes a purchase fail.
    support::Player ann(world, {.cash = 250, .gold = 32300});
    ann.start();
    enter(ann);
    for (int row = 1; row <= 12; ++row) {
        buy(ann, row);
    }
    EXPECT_EQ(ann.text("txt_hold12"), "20");
    EXPECT_EQ(ann.text("txt_gold"), "0");

    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.cash(), 0);
    EXPECT_EQ(record.gold(), 0);
    EXPECT_EQ(record.materials(17), 1);
    // Each kind is sold both singly and in a package, ten at a time, which makes 20.
    EXPECT_THAT(record.text("quorvelGameMineItemHoldInfo"), testing::StartsWith("20,20,20,20,0"));
    EXPECT_THAT(record.text("quorvelGameVaultItemHoldInfo"), testing::StartsWith("20,20,20,0"));
    EXPECT_EQ(record.entry("achievementProgressInfoArray", 12), "12");
}

TEST_F(Shop, SellsEveryGoldPackageOnceThoughAnswersAreLost) {
    support::Player ann(world, {.cash = 1670});
    ann.start();
    ann.tap("mc_goldbuy");
    // The purchases may reach the server while their answers do not come back. Whatever is sent
    // again must not be booked twice, so the totals must be exact: no Cash left and 217000 Gold.
    ann.network().loseAnswers(Request::GoldPlus);
    ann.network().loseAnswers(Request::CashMinus);
    for (int package = 1; package <= 5; ++package) {
        ann.tapWhenReady("mc_goldclip.btn_blank" + std::to_string(package));
        ann.tapWhenReady("btn_yes8");
        ann.tapWhenReady("btn_yes9");
    }
    // Gives requests without an answer the time to be repeated before the record is read.
    ann.seconds(10);
    EXPECT_EQ(ann.record().cash(), 0);
    EXPECT_EQ(ann.record().gold(), 217000);
    EXPECT_EQ(ann.record().entry("achievementProgressInfoArray", 15), "5");

    ann.back();
    enter(ann);
    EXPECT_TRUE(ann.shown("mc_itemclip")) << "the shop forgets its Gold tab when it is left";
}

TEST_F(Shop, BuysNothingOnNoOrBack) {
    // The row costs 800 Gold, so the player can just afford it, and an unwanted purchase would
    // show as an empty balance.
    support::Player ann(world, {.gold = 800});
    ann.start();
    enter(ann);
    choose(ann, 6);
    ann.tapWhenReady("btn_no4");
    choose(ann, 6);
    ann.waitFor("btn_yes4");
    // Going back while the question is open closes only the question; the shop itself stays.
    ann.back();
    EXPECT_FALSE(ann.root().popups.isOpen());
    EXPECT_EQ(screen(ann), ScreenId::Shop);
    EXPECT_EQ(ann.record().gold(), 800);
}

TEST_F(Shop, TellsATapFromADrag) {
    support::Player ann(world, {.gold = 9000});
    ann.start();
    enter(ann);
    const platform::Point start = ann.centre("btn_blank5");
    // Moving 6 units is a drag and moving 5, as tried below, is still a tap. A longer drag that
    // ends on the neighbouring row chooses neither of the two.
    ann.drag(start, {start.x - 6, start.y});
    ann.drag(start, ann.centre("btn_blank6"));
    EXPECT_FALSE(ann.root().popups.isOpen());
    ann.drag(start, {start.x - 5, start.y});
    ann.waitFor("btn_yes4");
    EXPECT_EQ(ann.text("messageMC.txt_name4"), "Safe item package");
    // A package is sold one at a time, so its question offers no number to choose.
    EXPECT_FALSE(ann.shown("mc_numclip4"));
}

TEST_F(Shop, CountsBothPassesDownAndSellsOneAgainOnlyAfterwards) {
    support::Player ann(
        world,
        {.cash = 100, .fields = {{"quorvelGameOnedayPssTimeInfo", world.endTime(30) + "," + world.endTime(3725)}}});
    ann.start();
    ann.tap("mc_goldbuy");
    ann.tapWhenReady("mc_tabbtn.btn_blank3");
    EXPECT_EQ(ann.text("txt_hold2"), "1: 2: 5");
    for (const char* row : {"1", "2"}) {
        EXPECT_FALSE(ann.shown(std::string("mc_itemclip.btn_blank") + row));
    }
    // The text is read and not assumed, since some of the 30 seconds may have passed by now. What
    // follows is measured from this value.
    const int left = std::stoi(ann.text("txt_hold1"));
    ann.seconds(2);
    EXPECT_EQ(ann.text("txt_hold1"), std::to_string(left - 2));
    EXPECT_EQ(ann.text("txt_hold2"), "1: 2: 3");
    ann.seconds(left);
    EXPECT_EQ(ann.text("txt_hold1"), "0");
    EXPECT_FALSE(ann.shown("mc_itemclip.btn_blank1")) << "the row is for sale again once the tab is next filled";

    // Leaving the tab and coming back fills it again, and only then can the finished pass be
    // bought.
    ann.tap("mc_tabbtn.btn_blank2");
    ann.tap("mc_tabbtn.btn_blank3");
    buy(ann, 1);
    ann.seconds(1);
    // The last digit is left open, because buying takes a few seconds itself: anything from 23:
    // 59: 50 to 23: 59: 59 will do.
    EXPECT_THAT(ann.text("txt_hold1"), testing::StartsWith("23: 59: 5"));
    EXPECT_FALSE(ann.shown("mc_itemclip.btn_buy1"));
}

TEST_F(Shop, ShortagesReadWellInBothLanguages) {
    for (const auto* language : support::languages) {
        // Both amounts are one short: the item costs 800 Gold and the smallest Gold package 20
        // Cash.
        support::Player ann(world, {.language = language, .cash = 19, .gold = 799});
        ann.start();
        enter(ann);
        choose(ann, 6);
        ann.waitFor("btn_yes3");
        ann.look("shortage-gold");
        ann.tap("btn_no3");
        ann.tap("mc_tabbtn.btn_blank2");
        ann.tap("mc_goldclip.btn_buy1");
        ann.waitFor("btn_no2");
        ann.look("shortage-cash");
    }
}

TEST_F(Shop, AnswersItsOwnShortagesWithoutReopening) {
    support::Player ann(world, {.cash = 19, .gold = 799});
    ann.start();
    enter(ann);
    // Remembers this stay in the shop, to tell later whether the notice merely changed the tab or
    // left and entered the shop again.
    const game::VisitId visit = ann.root().screens.thisVisit();
    choose(ann, 6);
    // Reading the sounds here discards those made so far, so that the exact list below holds only
    // the two that follow.
    ann.sounds();
    ann.tapWhenReady("btn_yes3");
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_2", "efs_1"));
    EXPECT_TRUE(ann.root().screens.stillOn(visit));

    ann.tap("mc_goldclip.btn_buy1");
    ann.tapWhenReady("btn_no2");
    // Neither shortage arose on another screen, so closing the shop leads to the main map, with
    // the 19 Cash untouched.
    ann.tap("btn_x10");
    EXPECT_EQ(screen(ann), ScreenId::MainMap);
    EXPECT_EQ(ann.record().cash(), 19);
}

} // namespace
