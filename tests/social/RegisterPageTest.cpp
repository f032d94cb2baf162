/*
 * Tests the page on which jewels are put up for sale: choosing a kind, setting count and price,
 * and saving. The fixture opens the own stand and the page of box 1 before each test, so a test
 * starts with no kind chosen. Five of kind 1 are offered at 80, which is where the expected prices
 * come from.
 */
#include "social/Market.h"

#include <gtest/gtest.h>

namespace market {
namespace {

class RegisterPage : public testing::Test {
protected:
    RegisterPage() {
        openOwnStand(ann);
        openPage(ann, 1);
    }

    std::string price() { return ann.text("mc_jewelsalepopup.txt_price"); }
    std::string count() { return digitsOn(ann, "mc_jewelsalepopup.mc_num"); }
    void tapTimes(std::string_view button, int times) {
        // The place is found once, because a button can vanish at its limit or while saving, and
        // the further taps must still land there.
        const platform::Point place = ann.centre(button);
        for (int tap = 0; tap < times; ++tap) {
            ann.tap(place);
        }
    }

    support::World world;
    // Kind 1 is plentiful, kind 2 is just above the least count, kind 3 below it, and kind 17 can
    // be sold.
    Player ann{world, {.jewels = {20, 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}}};
};

TEST_F(RegisterPage, KeepsTheCountBetweenFiveAndTenAndWithinWhatIsHeld) {
    ann.tap("btn_blank1");
    EXPECT_FALSE(ann.shown("btn_jewelminus"));
    ann.tap("btn_goldminus");
    tapTimes("btn_jewelplus", 7);
    EXPECT_EQ(count(), "10");
    // A new count sets the price anew at 16 a piece and drops the Gold taken off before: 10 * 16 =
    // 160.
    EXPECT_EQ(price(), "160");

    ann.tap("btn_blank2");
    tapTimes("btn_jewelplus", 3);
    EXPECT_EQ(count(), "6");

    ann.tap("btn_blank3");
    ann.frames(5);
    EXPECT_TRUE(ann.sees("More than 5 Jewel can be registered!"));
    EXPECT_FALSE(ann.shown("btn_sale"));
    ann.tap("btn_goldplus");
    EXPECT_EQ(price(), "0");
}

TEST_F(RegisterPage, RunsAHeldPriceToItsBounds) {
    ann.tap("btn_blank1");
    ann.tap("btn_goldplus");
    ann.press("btn_goldplus");
    ann.frames(34);
    // 80 plus one tap is 81, and the held button has added 10 more. The count stops at 130.
    EXPECT_EQ(price(), "91");
    ann.seconds(1);
    ann.release();
    EXPECT_EQ(price(), "130");
    EXPECT_FALSE(ann.shown("btn_goldplus"));

    ann.press("btn_goldminus");
    ann.frames(70);
    EXPECT_EQ(price(), "9");
    ann.seconds(2);
    ann.release();
    EXPECT_EQ(price(), "1");
    EXPECT_FALSE(ann.shown("btn_goldminus"));
}

TEST_F(RegisterPage, StopsCountingWhereverTheFingerLiftsAndWhenThePageCloses) {
    ann.tap("btn_blank1");
    ann.press("btn_goldminus");
    ann.frames(34);
    // The finger lifts away from the button, yet the price must stay at 80 - 10 = 70.
    ann.release({5, 5});
    ann.seconds(2);
    EXPECT_EQ(price(), "70");

    ann.press("btn_goldminus");
    ann.back();
    ann.release();
    openPage(ann, 1);
    EXPECT_FALSE(ann.shown("btn_sale"));
    ann.tap("btn_blank1");
    ann.seconds(2);
    // Neither the old price nor the running count survives closing the page.
    EXPECT_EQ(price(), "80");
}

TEST_F(RegisterPage, DragsToTheLastKindWithoutChoosingAndPricesALockedMachineAtLevelOne) {
    for (int swipe = 0; swipe < 2; ++swipe) {
        ann.drag({230, 400}, {230, 140});
    }
    EXPECT_FALSE(ann.shown("btn_sale"));
    ann.tap("btn_blank17");
    EXPECT_EQ(price(), "2100");
}

TEST_F(RegisterPage, TakesNoTouchAndNoJewelsWhileSaving) {
    ann.network().holdAnswers(Request::JewelSellRegister);
    ann.tap("btn_blank1");
    tapTimes("btn_sale", 2);
    ann.back();
    EXPECT_FALSE(ann.shown("btn_x7"));
    ann.seconds(1);
    EXPECT_EQ(ann.label("mc_jewelsalepopup"), "saving");
    EXPECT_EQ(ann.record().jewels(1), 20);

    ann.network().release();
    ann.settle();
    // Two taps on the sale button took the 5 jewels once, and not before the server had answered.
    EXPECT_EQ(ann.record().jewels(1), 15);
    EXPECT_EQ(ann.state(box(1)), onSale);
}

} // namespace
} // namespace market
