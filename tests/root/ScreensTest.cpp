/*
 * Checks the rules for switching screens: a full screen replaces another, an overlay lies on top
 * of one, and back takes away the frontmost thing. The tests mix direct calls on Screens with key
 * presses of the player, and read the outcome from the current screen number, the top bar, the
 * music and the open popups.
 */
#include "root/GameRoot.h"
#include "root/Screen.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Request;

struct ScreenSwitching : testing::Test {
    Screens& screens() { return ann.root().screens; }

    support::World world;
    support::Player ann{world};
};

TEST_F(ScreenSwitching, ShowsOneFullScreenAndTheTopBarOnlyOnTheMainMap) {
    ann.start();
    // The reference is used again after the switch to the shop, so the test counts on the screen
    // object outliving its time off show.
    const Screen& mainMap = screens().fullScreen();
    screens().menuMCOpen2(ScreenId::Options);
    EXPECT_EQ(screens().gameMenuNum(), ScreenId::Options);
    EXPECT_TRUE(mainMap.onShow());
    EXPECT_EQ(ann.track(), "bgs_1");

    screens().menuProc(ScreenId::Shop);
    EXPECT_EQ(screens().gameMenuNum(), ScreenId::Shop);
    EXPECT_THAT(screens().holder(Holder::Overlay).children(), testing::IsEmpty());
    EXPECT_FALSE(mainMap.onShow());
    EXPECT_FALSE(ann.root().topBar.clip().onStage());
    EXPECT_EQ(ann.track(), "");

    ann.back();
    EXPECT_TRUE(mainMap.onShow());
    EXPECT_TRUE(ann.root().topBar.clip().onStage());
    EXPECT_EQ(ann.track(), "bgs_1");
}

TEST_F(ScreenSwitching, AVisitOutlastsAnOverlayButNotAReturnToTheSameScreen) {
    ann.start();
    int shown = 0;
    // The wrapped call works during the present visit to the main map. An overlay does not end
    // that visit, so the first show() counts; going to the shop and back starts a new visit, so
    // the second does nothing and the count stays 1.
    const auto show = screens().duringThisVisit([&] { ++shown; });
    screens().menuMCOpen2(ScreenId::Level);
    screens().menuMCClose2();
    show();
    screens().menuProc(ScreenId::Shop);
    screens().menuProc(ScreenId::MainMap);
    show();
    EXPECT_EQ(shown, 1);
}

TEST_F(ScreenSwitching, BackActsOnTheFrontmostThingAloneAndNeverInTheTutorial) {
    ann.start();
    GameRoot& root = ann.root();
    screens().menuMCOpen2(ScreenId::Options);
    root.popups.raiseCashShortage(Origin::None);
    ann.seconds(1);

    // With the flag set, back must leave the popup alone, and so must the Menu key after the flag
    // is cleared; one check covers both presses.
    root.flags.isTutorialModeNum = true;
    ann.back();
    root.flags.isTutorialModeNum = false;
    ann.pressKey(platform::Key::Menu);
    EXPECT_TRUE(root.popups.isOpen());

    ann.back();
    EXPECT_FALSE(root.popups.isOpen());
    EXPECT_EQ(screens().gameMenuNum(), ScreenId::Options);
    ann.back();
    EXPECT_EQ(screens().gameMenuNum(), ScreenId::MainMap);
    EXPECT_FALSE(root.quit.isOpen());
    ann.back();
    ann.back();
    EXPECT_TRUE(root.quit.isOpen());
}

TEST_F(ScreenSwitching, BackAndPauseDoNothingWhileTheRecordIsAwaited) {
    // launch() is used with the record held back, so both keys arrive before the game has its
    // data.
    ann.network().holdAnswers(Request::DataLoad);
    ann.launch();
    ann.back();
    ann.pause();
    EXPECT_FALSE(ann.root().quit.isOpen());
    EXPECT_FALSE(ann.root().sound.paused());
}

} // namespace
