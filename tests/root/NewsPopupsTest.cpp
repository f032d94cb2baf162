/*
 * Checks the popup that tells who robbed or helped the player while away, and the one on the title
 * that shows event notices. HelpView has other players send real theft and mission requests to the
 * shared World before the player starts, so the view is filled from what the server logged. The
 * EventPopup tests hand the notices to the server through its configuration and open them with
 * btn_event.
 */
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using support::Request;

struct HelpView : testing::Test {
    /// Lets so many others rob the player and help with a mission, and starts the game.
    void comeBack(support::Player& player, int thieves, int helpers) {
        const std::string uid = std::to_string(player.uid());
        // One loop serves both counts, and the same visitor may do both: with 12 thieves and 6
        // helpers, twelve others are made and the first six rob and help. The second has a
        // sixteen-syllable nickname, to show the widest row.
        for (int number = 1; number <= std::max(thieves, helpers); ++number) {
            const std::string nickname =
                number == 2 ? "가나다라마바사아자차카타파하호후" : "Miner " + std::to_string(number);
            support::Player other(world, {.nickname = nickname});
            const std::string tid = std::to_string(other.uid());
            if (number <= thieves) {
                // The server hears of a theft only from a thief who has opened the vault.
                other.post(Request::JewelStealUserPwCheck, {{"uid", uid}, {"pw", "42"}});
                other.post(Request::JewelStealLog, {{"uid", uid}, {"sn", "1"}, {"tid", tid}});
            }
            if (number <= helpers) {
                // Missions are registered afresh for every helper, and the serial of slot 1 is
                // read only after that, so each helper completes a mission that is still open.
                for (const char* slot : {"1", "2", "3", "4", "5"}) {
                    player.post(Request::MissionRegister,
                                {{"sl", slot}, {"ty", "1"}, {"cn", "1"}, {"ex", "1"}, {"gd", "1"}});
                }
                const auto serial = player.post(Request::MissionLoad)["List"]["slot1"]["sn"].integer();
                other.post(Request::MissionDone, {{"uid", uid}, {"sn", std::to_string(serial.value())}, {"tid", tid}});
            }
        }
        player.start();
        // This button shows that the view is open. Settling afterwards lets the requests finish,
        // so the tests can read the charged gold from the record.
        player.waitFor("btn_yes11");
        player.settle();
    }

    support::World world;
};

TEST_F(HelpView, TakesTenGoldForEachThiefWhileTheGoldLasts) {
    // 25 gold pays two thieves at 10 each and leaves 5. The third gets nothing rather than the
    // rest, so there is no third gold clip.
    support::Player ann(world, {.language = "ko", .gold = 25});
    comeBack(ann, 3, 0);
    ann.look("help-view");
    EXPECT_EQ(ann.text("mc_userlistclip3.txt_nick"), "Miner 3");
    EXPECT_FALSE(ann.shown("mc_userlistclip4"));
    EXPECT_TRUE(ann.shown("mc_goldclip2"));
    EXPECT_FALSE(ann.shown("mc_goldclip3"));
    ann.back();
    EXPECT_EQ(ann.text("mc_mainui.txt_gold"), "5");

    // Thefts already shown must neither open the view nor be charged a second time.
    ann.restart();
    ann.seconds(1);
    EXPECT_FALSE(ann.shown("btn_yes11"));
    EXPECT_EQ(ann.record().gold(), 5);
}

TEST_F(HelpView, ShowsAndChargesOnlyTheRowsItHas) {
    support::Player ann(world, {.gold = 500});
    comeBack(ann, 12, 6);
    ann.look("help-view");
    // Twelve thieves would cost 120, but only ten are charged: 500 - 10 x 10 = 400.
    EXPECT_EQ(ann.record().gold(), 400);
    EXPECT_EQ(ann.text("mc_helpuserlistclip11_5.txt_nick"), "Miner 5");
    ann.drag({260, 360}, {300, 20});
    EXPECT_EQ(ann.element("mc_userlistclip11").position(), (platform::Point{129, -70}));
    ann.tap("btn_yes11");
    EXPECT_FALSE(ann.shown("messageMC"));
}

TEST_F(HelpView, CostsNothingWhenThereWereOnlyHelpers) {
    support::Player ann(world, {.gold = 500});
    comeBack(ann, 0, 2);
    ann.look("help-view-helpers");
    // Helpers take no gold, so there is no loss to report and the message stays empty.
    EXPECT_EQ(ann.text("txt_message11"), "");
    EXPECT_EQ(ann.record().gold(), 500);
}

TEST(EventPopup, ShowsBothNoticesInThePlayersLanguageAsOftenAsAsked) {
    // The expected texts are looked up in the same configuration the server gets, so the test
    // holds no copies of them.
    const auto config = backend::Config::load(app::assetFolder() + "/server-config.example.json");
    support::World world({.config = config});
    for (const auto& [language, suffix] : {std::pair{"ko", "Ko"}, {"en", "En"}}) {
        support::Player ann(world, support::Account{.language = language});
        ann.launch();
        ann.waitFor("btn_event");
        ann.seconds(1);
        ann.look("title-event");
        // Opened twice, to show that closing the popup leaves the event button working.
        for (int time = 0; time < 2; ++time) {
            ann.tap("btn_event");
            ann.waitFor("btn_yes12");
            ann.look("event");
            EXPECT_EQ(ann.text("mc_eventtitle12_1"), config.event.at(std::string("EventTitle1") + suffix));
            EXPECT_EQ(ann.text("mc_eventtext12_2"), config.event.at(std::string("EventNotice2") + suffix));
            ann.tap("btn_yes12");
        }
        EXPECT_TRUE(ann.reachable("btn_start"));
    }
}

TEST(EventPopup, LeavesOutANoticeThatTheServerLeftEmpty) {
    // Only the first notice has texts, and in the player's language, so its card shows and the
    // second card is left out.
    support::World world({.config = {.event = {{"EventTitle1En", "Double Gold"}, {"EventNotice1En", "All week."}}}});
    support::Player ann(world);
    ann.launch();
    ann.tapWhenReady("btn_event");
    ann.waitFor("btn_yes12");
    ann.look("event-one");
    EXPECT_TRUE(ann.shown("mc_eventcard12_1"));
    EXPECT_FALSE(ann.shown("mc_eventcard12_2"));
}

} // namespace
