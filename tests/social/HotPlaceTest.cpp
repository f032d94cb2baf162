/*
 * Tests the square where players post themselves on one of three boards and others visit them from
 * there. Most tests share one resident-filled world and one started player, enter through
 * openHotPlace and then watch three things: which board is shown, which music track plays and how
 * many requests were sent. The request counts matter because coming back from a visit must reuse
 * the loaded boards, while entering from the map must load them again. The later tests build their
 * own worlds, to let two players meet or to take pictures.
 */
#include "social/Market.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace {

using support::Player;
using support::Request;
using support::World;

// Entering only waits for the screen number to change; settling afterwards lets the boards arrive.
// The player has to be on the main map.
void openHotPlace(Player& player) {
    market::enterBuilding(player, "btn_menu14", game::ScreenId::HotPlace);
    player.settle();
}

class HotPlace : public testing::Test {
protected:
    void SetUp() override { ann.start(); }

    World world{{.residents = backend::usualResidentCount}};
    // The costume lists the cap first and the glasses second, so "3,2" is checked further down as
    // labels c3 and g2.
    Player ann{world, {.nickname = "Ann", .fields = {{"costumeEquipInfoArray", "3,2"}}}};
};

TEST_F(HotPlace, ShowsOnlyAfterTheThirdBoardAndNotOnceItWasLeft) {
    // With the answer of one board held back, neither a board nor music may appear.
    ann.network().holdAnswers(Request::HotplaceJewelStealLoad);
    openHotPlace(ann);
    EXPECT_FALSE(ann.shown("mc_hotplace1"));
    EXPECT_EQ(ann.track(), "");

    // The answers now arrive after the player has left. They must not start the square's track
    // bgs_4 over the map's bgs_1.
    ann.back();
    ann.network().release();
    ann.settle();
    EXPECT_EQ(ann.track(), "bgs_1");

    openHotPlace(ann);
    EXPECT_TRUE(ann.shown("mc_hotplace1.mc_info1"));
    EXPECT_EQ(ann.track(), "bgs_4");
}

TEST_F(HotPlace, EachBoardLeadsToItsPlayerAndBackWithoutAnotherLoad) {
    // One board, the request that visiting one of its players sends, and the button that closes
    // the visited screen.
    struct Way {
        std::string board;
        Request request;
        std::string close;
    };
    openHotPlace(ann);
    for (const Way& way :
         {Way{"1", Request::JewelSellLoad, "btn_x7"}, Way{"2", Request::JewelStealUserSearch, "btn_x5"},
          Way{"3", Request::MissionLoad, "btn_x9"}}) {
        SCOPED_TRACE(way.close);
        ann.tap("btn_menu" + way.board);
        // Both texts are read before the tap, because the visit replaces the board they stand on.
        const std::string uid = ann.text("mc_info4.txt_uid");
        const std::string nickname = ann.text("mc_info4.txt_nick");
        ann.tap("mc_info4");
        ann.seconds(1);
        ASSERT_EQ(ann.network().count(way.request), 1);
        EXPECT_EQ(ann.network().sent(way.request)[0]["uid"], uid);
        EXPECT_TRUE(ann.sees(nickname));

        ann.tap(way.close);
        EXPECT_TRUE(ann.shown("mc_hotplace" + way.board));
        EXPECT_EQ(ann.track(), "bgs_4");
    }
    // Three visits and three returns have cost no further load.
    EXPECT_EQ(ann.network().count(Request::HotplaceJewelSaleLoad), 1);

    ann.tap("btn_x14");
    openHotPlace(ann);
    EXPECT_EQ(ann.network().count(Request::HotplaceJewelSaleLoad), 2);
    // The board chosen last is still the chosen one after leaving and entering again.
    EXPECT_TRUE(ann.shown("mc_hotplace3"));
}

// The drag begins on a player's panel, so it would count as a visit if a movement were taken for a
// tap. No stand may be requested.
TEST_F(HotPlace, DraggingAPlayerMovesTheSquareAndChoosesNobody) {
    openHotPlace(ann);
    ann.drag(ann.centre("mc_info6"), {20, 300});
    ann.seconds(1);
    EXPECT_EQ(ann.element("mc_hotplace1").x(), -1020);
    EXPECT_EQ(ann.network().count(Request::JewelSellLoad), 0);
}

TEST_F(HotPlace, RegisteringShowsThePlayerInCostumeAndLocksThatBoardForFiveMinutes) {
    openHotPlace(ann);
    ann.tap("btn_menu2");
    ann.tap("mc_icon2");
    // The music stops while the registration is under way, and the board has to be awaited again
    // before its first place can be read.
    EXPECT_EQ(ann.track(), "");
    ann.waitFor("mc_hotplace2");
    EXPECT_EQ(ann.text("mc_info1.txt_nick"), "Ann");
    EXPECT_EQ(ann.label("mc_char1.mc_cap"), "c3");
    EXPECT_EQ(ann.label("mc_char1.mc_glasses"), "g2");

    // The player's own panel answers with a message instead of a visit, and the locked icon sends
    // no second registration, hence the count of 1 below.
    ann.tap("mc_info1");
    ann.tap("mc_icon2");
    ann.seconds(1);
    EXPECT_TRUE(ann.sees("This is my safe. Please select another user!"));
    // The lock counts down from five minutes, so about a second later it reads 4: 59.
    EXPECT_EQ(ann.text("mc_icon2.txt_num"), "4: 59");
    EXPECT_EQ(ann.network().count(Request::HotplaceRegister), 1);

    // The lock must outlast a restart and hold for its own board only: 200 seconds later board 1
    // is free and board 2 is still locked. The 100 seconds skipped below complete the 300.
    ann.restart(200);
    openHotPlace(ann);
    EXPECT_EQ(ann.label("mc_icon1"), "free");
    ann.tap("btn_menu2");
    EXPECT_EQ(ann.label("mc_icon2"), "locked");
    world.skipSeconds(100);
    EXPECT_EQ(ann.label("mc_icon2"), "free");
    EXPECT_EQ(ann.text("mc_icon2.txt_num"), "");
}

// Bob is on the third board but has no set of orders. Ann must be told so and land on that board
// again, and nothing may be deleted, as would happen for a missing set of her own.
TEST_F(HotPlace, APlayerWithoutMissionsSendsTheVisitorBack) {
    Player bob(world);
    bob.post(Request::HotplaceRegister, {{"ty", "3"}});
    openHotPlace(ann);
    ann.tap("btn_menu3");
    ann.tap("mc_info1");
    ann.seconds(1);
    EXPECT_TRUE(ann.shown("mc_hotplace3"));
    EXPECT_TRUE(ann.sees("This user has no mission to help!"));
    EXPECT_EQ(ann.network().count(Request::MissionDelete), 0);
}

TEST_F(HotPlace, ARefusalLetsThePlayerLeave) {
    openHotPlace(ann);
    ann.network().refuse(Request::HotplaceRegister);
    ann.tap("mc_icon1");
    ann.waitFor("mc_failed");
    ann.look("hot-place-failed");
    ann.tap("btn_x14");
    EXPECT_TRUE(ann.shown("btn_menu14"));
}

// Four costumes with five copies each make 20 players in blocks: 1 to 5 have an empty costume, 6
// to 10 have "9,x", 11 to 15 have "4". Figure 15 shows that a valid cap is kept when the glasses
// are missing: c4 with g0.
TEST_F(HotPlace, ALongBoardShowsItsFirstPlayersAndAnOddCostumeThePlainOne) {
    std::string list;
    for (const char* costume : {"", "9,x", "4", "0,-1"}) {
        for (int copy = 0; copy < 5; ++copy) {
            list += std::string(R"({"uid":"7","nick":"N","level":"3","costumeEquipInfoArray":")") + costume + "\"},";
        }
    }
    // Each entry ends in a comma, and JSON allows none after the last one.
    list.pop_back();
    ann.network().answerWith(Request::HotplaceJewelSaleLoad, R"({"result":"ok","List":[)" + list + "]}");
    openHotPlace(ann);
    for (const auto& [figure, cap] : {std::pair{"mc_char1", "c1"}, {"mc_char6", "c1"}, {"mc_char15", "c4"}}) {
        EXPECT_EQ(ann.element(figure).at("mc_cap").label(), cap);
        EXPECT_EQ(ann.element(figure).at("mc_glasses").label(), "g0");
    }
    ann.drag({700, 300}, {100, 300});
    ann.seconds(1);
    EXPECT_TRUE(ann.reachable("mc_info15"));
}

// Bob prepares a sale and a set of orders on the server, then posts himself on the three boards.
// Ann, in the same world, follows him from each of them.
TEST(HotPlacePlayers, PostThemselvesOnEveryBoardAndVisitEachOtherThere) {
    World world;
    Player bob(world, {.nickname = "Bob", .fields = {{"costumeEquipInfoArray", "2,4"}}});
    Player ann(world, {.nickname = "Ann", .gold = 100, .jewels = {5}});
    market::putOnSale(bob, 2, 1, 5, 60);
    market::postMissions(bob);
    bob.start();
    openHotPlace(bob);
    for (const std::string board : {"1", "2", "3"}) {
        bob.tap("btn_menu" + board);
        bob.tap("mc_icon" + board);
        // Registering takes the board away for a while, so the next one is tapped only when this
        // one is back.
        bob.waitFor("mc_hotplace" + board);
        EXPECT_EQ(bob.label("mc_icon" + board), "locked");
    }

    ann.start();
    openHotPlace(ann);
    EXPECT_EQ(ann.label("mc_char1.mc_cap"), "c2");
    EXPECT_EQ(ann.label("mc_char1.mc_glasses"), "g4");
    ann.tap("mc_hotplace1.mc_info1");
    ann.waitFor(market::box(2));
    EXPECT_EQ(ann.text("txt_name"), "Bob's stand");
    market::trade(ann, 2);
    ann.tap("btn_x7");

    ann.tap("btn_menu2");
    ann.tap("mc_hotplace2.mc_info1");
    ann.settle();
    EXPECT_TRUE(ann.sees("Bob"));
    ann.tap("btn_x5");

    ann.tap("btn_menu3");
    ann.tap("mc_hotplace3.mc_info1");
    ann.waitFor("mc_userid");
    EXPECT_EQ(ann.text("mc_userid.txt_id"), "Bob's MISSION!");
    ann.tap("btn_blank1");
    ann.tap("btn_ok");
    ann.waitFor("mc_helpuser1");
    ann.settle();
    EXPECT_EQ(ann.text("mc_helpuser1.txt_nick"), "Ann");
    ann.tap("btn_x9");
    EXPECT_TRUE(ann.shown("mc_hotplace3"));
    EXPECT_EQ(ann.network().count(Request::HotplaceJewelSaleLoad), 1);

    // Ann starts with 5 jewels and 100 Gold, buys 5 for 60 and delivers 5 for 20. That leaves 5 +
    // 5 - 5 = 5 jewels and 100 - 60 + 20 = 60 Gold.
    EXPECT_EQ(ann.record().jewels(1), 5);
    EXPECT_EQ(ann.record().gold(), 100 - 60 + 20);
}

TEST(HotPlaceSquare, IsLegibleInBothLanguages) {
    for (const char* language : support::languages) {
        World town({.residents = backend::usualResidentCount});
        Player player(town, {.nickname = market::longestNickname, .language = language, .level = 20});
        player.start();
        openHotPlace(player);
        player.look("hot-place-sale");
        player.tap("btn_menu2");
        player.tap("mc_icon2");
        player.seconds(2);
        player.look("hot-place-steal");
        player.tap("btn_menu3");
        player.drag({700, 300}, {100, 300});
        player.seconds(1);
        player.look("hot-place-missions");

        // A world without residents gives the picture of empty boards.
        World desert;
        Player hermit(desert, {.nickname = "Hermit", .language = language});
        hermit.start();
        openHotPlace(hermit);
        hermit.look("hot-place-empty");
    }
}

} // namespace
