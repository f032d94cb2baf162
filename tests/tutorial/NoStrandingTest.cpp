/*
 * Takes a new player off the tutorial's expected path, with stray taps, restarts, a moved control,
 * empty or full stands, late or lost answers and a popup, and checks that the way on stays open
 * and that nothing is credited twice. Each test builds its own World and a Newcomer bound to it,
 * moves by step number with followTo() and follow(), and then compares the step, what can be
 * reached and the server's record. Tests of a later chapter name it in chaptersLeft and go in
 * through its building's button instead of calling arrive().
 */
#include "Newcomer.h"

#include "backend/GameServer.h"

namespace {

using support::Request;
using support::World;
using tutorial::Newcomer;

constexpr const char* nextButton = "mc_tutoloadclip.btn_next";
// Lies exactly over the control that the step wants pressed, so the tests compare its bounds with
// that control's.
constexpr const char* firstBlank = "mc_tutoloadclip.btn_blank1";

TEST(NoStranding, BackAndTouchesElsewhereLeaveTheStepAsItIs) {
    World world;
    Newcomer player(world);
    player.arrive();
    player.waitUntil([&] { return player.step() == 1; }, "the first step");
    player.back();
    // Time for the back press to take effect; checked at once, a step that changes a little later
    // would go unnoticed.
    player.frames(30);
    EXPECT_EQ(player.step(), 1);
    EXPECT_FALSE(player.shown("gameendMC.btn_yes"));
    EXPECT_TRUE(player.reachable(nextButton));

    // The popup test below enters a building with this same button; during step 1 it must leave
    // the screen on MainMap.
    player.tap("btn_menu4");
    player.frames(30);
    EXPECT_EQ(player.step(), 1);
    EXPECT_EQ(player.root().screens.gameMenuNum(), game::ScreenId::MainMap);
}

TEST(NoStranding, AnEndBeforeTheGrantShowsTheFirstStepAgainAndOneAfterItGrantsNothingTwice) {
    World world;
    Newcomer player(world);
    player.arrive();
    // The press at step 4 asks for the grant, so step 3 lies before it and step 5 after it.
    player.followTo(3);
    player.restart();
    player.waitUntil([&] { return player.step() == 1; }, "the first step again");
    EXPECT_EQ(player.record().gold(), 0);

    player.followTo(5);
    EXPECT_EQ(player.record().gold(), 10000);
    EXPECT_EQ(player.record().cash(), 100);
    player.restart();
    // A second grant would have time to arrive here and make the gold 20000.
    player.frames(60);
    EXPECT_FALSE(player.inTutorial());
    EXPECT_EQ(player.record().gold(), 10000);
}

TEST(NoStranding, TheBlankFollowsItsControlWhereverItMoves) {
    World world;
    Newcomer player(world);
    player.arrive();
    player.followTo(5);
    platform::Element& mine = player.element("mc_menuloadclip.btn_menu2");
    EXPECT_EQ(player.element(firstBlank).bounds(), mine.bounds());
    mine.setPosition({mine.x() + 240, mine.y() + 120});
    // A single frame has to be enough for the blank to catch up with its control.
    player.frames(1);
    EXPECT_EQ(player.element(firstBlank).bounds(), mine.bounds());
    EXPECT_FALSE(player.element("mc_tutoloadclip.mc_bubble").overlaps(mine));
}

TEST(NoStranding, AnEmptyBuyListOffersTheNextButtonToTheStagedStand) {
    World world;
    Newcomer player(world, {.chaptersLeft = {6}});
    player.start();
    player.enter("btn_menu8");
    player.followTo(51);
    // With nothing on the list to press there is no blank, so the follow() below has to get on
    // without one.
    EXPECT_FALSE(player.reachable(firstBlank));
    player.follow();
    player.followTo(53);
    player.follow();
    player.settle();
    EXPECT_FALSE(player.inTutorial());
    EXPECT_EQ(player.record().jewels(1), 50);
    EXPECT_EQ(player.record().gold(), 0);
}

TEST(NoStranding, TheStagedCrateTakesNoPressUntilTheStandHasLoaded) {
    World world({.residents = backend::usualResidentCount});
    Newcomer player(world, {.gold = 10, .chaptersLeft = {6}});
    player.start();
    player.enter("btn_menu8");
    player.followTo(51);
    // Held before follow(), because that press leads to the stand whose load must come late.
    player.network().holdAnswers(Request::JewelSellLoad);
    player.follow();
    player.frames(90);
    EXPECT_EQ(player.step(), 52);
    EXPECT_EQ(player.pointedAt(), "") << "neither a blank over a crate still on its way nor a next button";
    // Pressed by position, since at this moment the tutorial points at no control that could be
    // named.
    player.tap(platform::Point{134, 276});
    player.frames(30);
    EXPECT_EQ(player.step(), 52);

    player.network().release();
    player.waitUntil([&] { return player.reachable(firstBlank); }, "the crate's blank");
    player.follow();
    player.followTo(53);
    player.follow();
    player.settle();
    EXPECT_EQ(player.record().jewels(1), 50);
    EXPECT_EQ(player.record().gold(), 10);
}

TEST(NoStranding, AFullStandStillOffersACrate) {
    World world;
    Newcomer player(world, {.jewels = {40}, .chaptersLeft = {5}});
    // Four registrations of 10 come to the 40 jewels the account holds. They are posted before
    // start(), so the game meets a stand that is already full.
    for (int slot = 1; slot <= 4; ++slot) {
        player.post(Request::JewelSellRegister, {{"sl", std::to_string(slot)}, {"ty", "1"}, {"cn", "10"}, {"pr", "5"}});
    }
    player.start();
    player.enter("btn_menu7");
    player.followTo(44);
    EXPECT_EQ(player.element(firstBlank).bounds(), player.element("mc_jewelsalebox1.mc_crate").bounds());
    player.followChapter();
    EXPECT_TRUE(player.root().store.chapterDone(game::Chapter::SaleStand));
}

TEST(NoStranding, APopupFromElsewhereSetsTheStepAsideUntilItIsClosed) {
    World world;
    Newcomer player(world, {.chaptersLeft = {3}});
    player.start();
    player.enter("btn_menu4");
    player.followTo(22);
    // Raises a popup that does not belong to the tutorial while step 22 is open.
    player.root().experience.gameExpPlusProc(100000);
    player.waitFor("btn_yes7");
    player.frames(15);
    EXPECT_TRUE(player.reachable("btn_yes7"));
    EXPECT_FALSE(player.shown(nextButton));
    player.tap("btn_yes7");
    player.waitWhileShown("btn_yes7");
    // The step number never changes meanwhile; the tutorial has one frame after the popup is gone
    // to show its button again.
    player.frames(1);
    EXPECT_EQ(player.step(), 22);
    EXPECT_TRUE(player.reachable(nextButton));
}

TEST(NoStranding, TheConnectionErrorCanBePressedAndTheGrantComesAtTheNextLaunch) {
    World world;
    Newcomer player(world);
    player.arrive();
    player.followTo(4);
    // Set before step 4 is pressed, and for every such request, so that trying again cannot bring
    // the grant through.
    player.network().loseRequests(Request::GoldPlus, support::TestNetwork::always);
    player.follow();
    player.waitUntil([&] { return player.reachable("btn_yes10"); }, "the connection error", 120);
    player.tap("btn_yes10");
    player.frames(1);
    EXPECT_FALSE(player.running());

    // The connection must work before start(), since the grant is expected from the launch itself,
    // with no step followed.
    player.network().mend();
    player.start();
    EXPECT_EQ(player.record().gold(), 10000);
    EXPECT_EQ(player.record().cash(), 100);
    EXPECT_EQ(player.root().record.quorvelGameGoldNum, 10000);
}

TEST(NoStranding, AChapterShownAgainAfterARestartCreditsItsJewelsOnce) {
    struct Chapter {
        game::Chapter chapter;
        const char* building;
        /// Past what the chapter credits, before it is marked done.
        int lastStep;
        // Expected count by kind, kind 1 first. Kinds past the end must stay at 0, so {50} means
        // 50, 0, 0.
        std::vector<int> jewels;
    };
    for (const auto& [chapter, building, lastStep, jewels] : {Chapter{game::Chapter::Steal, "btn_menu5", 42, {1, 1, 1}},
                                                              Chapter{game::Chapter::BuyList, "btn_menu8", 53, {50}}}) {
        World world;
        Newcomer player(world, {.gold = 100, .chaptersLeft = {static_cast<int>(chapter)}});
        player.start();
        // Each launch stops at lastStep, short of the chapter's end, so the next one shows the
        // chapter again. Crediting each time would give 150 jewels instead of 50 for BuyList.
        for (int launch = 1; launch <= 3; ++launch) {
            if (launch > 1) {
                player.restart();
            }
            player.enter(building);
            player.followTo(lastStep);
            player.settle();
        }
        const support::ServerRecord record = player.record();
        for (int kind = 1; kind <= 3; ++kind) {
            // For {50} and kind 2 the test 2 <= 1 fails and 0 is expected, so at() is never asked
            // for a missing entry.
            EXPECT_EQ(record.jewels(kind), kind <= std::ssize(jewels) ? jewels.at(kind - 1) : 0)
                << "chapter " << static_cast<int>(chapter) << ", kind " << kind;
        }
        EXPECT_EQ(record.gold(), 100);
    }
}

} // namespace
