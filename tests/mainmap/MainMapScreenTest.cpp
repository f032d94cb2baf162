/*
 * Drives the town screen as a player would: a simulated player in a fresh world starts the game,
 * taps controls by name and lets frames or seconds pass. The picture, the sounds and the saved
 * record are then compared with what is expected. Frame counts are part of many expectations, so
 * an extra wait can break a test. Reading the sounds also empties their list, and later checks
 * build on that.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using game::ScreenId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every machine is open and holds a finished jewel.
Account busyAccount(const World& world, const char* language = "en") {
    // One past end time stands before the loop and the loop adds sixteen, which makes seventeen
    // entries, one for each machine opened below. The parentheses in std::vector(17, 1) matter:
    // they give seventeen ones, whereas braces would give the two elements 17 and 1.
    std::string endTimes = world.endTime(-1);
    for (int kind = 2; kind <= 17; ++kind) {
        endTimes += "," + world.endTime(-1);
    }
    return {.language = language,
            .cash = 1234567,
            .gold = 7654321,
            .level = 18,
            .machines = std::vector(17, 1),
            .fields = {{"quorvelGameCraftTimeInfo", endTimes}},
            .dailyBonusTaken = false};
}

ScreenId screenOf(Player& player) {
    return player.root().screens.gameMenuNum();
}

TEST(MainMap, ShowsTheTownInBothLanguages) {
    for (const char* language : languages) {
        World world;
        Player ann(world, {.language = language, .cash = 101, .gold = 10000, .minerals = {5}});
        ann.start();
        ann.frames(20);
        ann.look("town");
        EXPECT_EQ(ann.text("mc_mainui.txt_gold"), "10000");
        EXPECT_EQ(ann.text("mc_mainui.txt_cash"), "101");

        Account busy = busyAccount(world, language);
        busy.fields["quorvelGameOnedayPssTimeInfo"] = world.endTime(60) + "," + world.endTime(60);
        Player bob(world, busy);
        bob.start();
        bob.frames(2);
        bob.look("town-busy");
        EXPECT_EQ(bob.state("mc_mainui.mc_level"), 18);
    }
}

TEST(MainMap, OpensTheScreenOfTheFirstBuildingPressed) {
    // The number in a button's name is also the value of the ScreenId it leads to, so btn_menu7
    // has to end in static_cast<ScreenId>(7).
    for (const int screen : {2, 4, 5, 7, 8, 9, 10, 14, 15}) {
        World world({.residents = 30});
        Player ann(world);
        ann.start();
        ann.tap("btn_menu" + std::to_string(screen));
        // Three frames into the opening, six other controls and Back are pressed. The sound list
        // must hold nothing but the building's efs_3, and after eleven more frames, fourteen in
        // all, the first building's screen must be there.
        ann.frames(3);
        for (const char* other : {"btn_menu2", "btn_menu10", "btn_switch1", "mc_level", "mc_option", "mc_goldbuy"}) {
            ann.tap(other);
        }
        ann.back();
        EXPECT_THAT(ann.sounds(), ElementsAre("efs_3"));
        ann.frames(11);
        EXPECT_EQ(screenOf(ann), static_cast<ScreenId>(screen));
        EXPECT_FALSE(ann.root().quit.isOpen()) << "Back waits for the building's screen";
        EXPECT_FALSE(ann.shown("mc_mainui.mc_goldbuy"));
    }
}

TEST(MainMap, SlidesBetweenItsLevelsInTenFrames) {
    World world;
    Player ann(world);
    ann.start();
    ann.tap("btn_switch1");
    EXPECT_FALSE(ann.shown("mc_mainui.mc_goldbuy"));
    EXPECT_FALSE(ann.shown("mc_adbanner"));
    ann.tap("btn_menu2");
    // Nine frames leave the clip short of -480 and the tenth puts it exactly there, so the two
    // checks pin the slide's length from both sides.
    ann.frames(9);
    ann.back();
    EXPECT_GT(ann.element("mc_mainclip").y(), -480);
    ann.frames(1);
    EXPECT_EQ(ann.element("mc_mainclip").y(), -480);
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_1")) << "neither the building nor Back acts during the slide";

    // At this level Back slides the map to the first level again and leaves the quit question
    // closed. Once y is 0, the next Back opens it.
    ann.back();
    ann.frames(10);
    EXPECT_EQ(ann.element("mc_mainclip").y(), 0);
    EXPECT_TRUE(ann.shown("mc_mainui.mc_goldbuy"));
    EXPECT_TRUE(ann.shown("mc_adbanner"));
    EXPECT_FALSE(ann.root().quit.isOpen());
    ann.back();
    EXPECT_TRUE(ann.root().quit.isOpen());
}

TEST(MainMap, TurnsBackWhenTheOtherSwitchIsTappedOnTheWay) {
    World world;
    Player ann(world);
    ann.start();
    ann.tap("btn_switch1");
    ann.frames(1);
    ann.tap("btn_switch2");
    ann.frames(10);
    EXPECT_EQ(ann.element("mc_mainclip").y(), 0);
    EXPECT_TRUE(ann.reachable("mc_goldbuy"));
}

TEST(MainMap, OpensAtTheWorkshopWhenThePlayerIsSentThere) {
    World world;
    Player ann(world);
    ann.start();
    ann.root().flags.gameMainNum = game::MapLevel::Machines;
    ann.root().screens.menuProc(ScreenId::MainMap);
    EXPECT_TRUE(ann.reachable("mc_upgrade1"));
    EXPECT_FALSE(ann.shown("mc_mainui.mc_goldbuy"));
    EXPECT_FALSE(ann.shown("mc_adbanner"));
}

TEST(MainMap, CallsForAttentionWhenACooldownEndsUnlessAPassLiftsIt) {
    World world;
    Player ann(world, {.fields = {{"quorvelGameMineTimeInfo", world.endTime(60)},
                                  {"quorvelGameOnedayPssTimeInfo", "0," + world.endTime(120)}},
                       .dailyBonusTaken = false,
                       .store = {{"openSafeProgressTimeInfo", world.endTime(60)}}});
    ann.start();
    EXPECT_EQ(ann.state("btn_menu2.mc_effect"), 1);
    EXPECT_FALSE(ann.shown("mc_onedaypass1"));
    EXPECT_TRUE(ann.shown("mc_onedaypass2"));
    EXPECT_GT(ann.state("mc_dailybonusview"), 1);

    // Both cooldowns end here, at 60 seconds, while the second pass runs to 120. The mine's button
    // therefore starts its effect and btn_menu5 stays at state 1. Another 60 seconds bring the
    // pass to its end.
    world.skipSeconds(60);
    EXPECT_GT(ann.state("btn_menu2.mc_effect"), 1);
    EXPECT_EQ(ann.state("btn_menu5.mc_effect"), 1);
    world.skipSeconds(60);
    EXPECT_FALSE(ann.shown("mc_onedaypass2"));
}

TEST(MainMap, DressesTheMinerInTheWornCostume) {
    World world;
    Player ann(world, {.fields = {{"costumeEquipInfoArray", "3,2"}}});
    ann.start();
    // The state is one above the stored number: 3 shows as state 4, and 2 as state 3.
    EXPECT_EQ(ann.state("btn_menu15.mc_cap"), 4);
    EXPECT_EQ(ann.state("btn_menu15.mc_glasses"), 3);
}

TEST(MainMap, HasNoControlUnderTheBanner) {
    World world;
    Player ann(world, busyAccount(world));
    ann.start();
    ann.waitFor("mc_adclip");
    const platform::Element& banner = ann.element("btn_adbanner");
    for (const char* control : {"mc_adclip", "btn_switch1", "btn_menu15", "mc_jeweldone5", "mc_jeweldone9"}) {
        EXPECT_FALSE(ann.element(control).overlaps(banner)) << control;
    }
}

TEST(TopBar, OpensTheOverlaysAndTheGoldShop) {
    for (const auto& [button, screen] :
         {std::pair{"mc_level", ScreenId::Level}, {"mc_option", ScreenId::Options}, {"mc_goldbuy", ScreenId::Shop}}) {
        World world;
        Player ann(world);
        ann.start();
        ann.tap(std::string("mc_mainui.") + button);
        EXPECT_EQ(screenOf(ann), screen);
        // Two truth values are compared, so the row for the shop requires the Gold tab and the
        // other two rows require that it is not chosen.
        EXPECT_EQ(ann.root().flags.isShopMenuNum == game::ShopTab::Gold, screen == ScreenId::Shop);
    }
}

TEST(ReadyJewels, AreAllCollectedByOneSweepOfTheFinger) {
    World world;
    Player ann(world, busyAccount(world));
    ann.start();
    const platform::Point first = ann.centre("mc_jeweldone1");
    const platform::Point last = ann.centre("mc_jeweldone17");
    ann.drag(first, last, 16);
    ann.look("town-collecting");
    ann.drag(last, ann.centre("mc_jeweldone15"), 2);

    // The result is not used: reading the list clears the sounds of the sweep, and the check below
    // then hears the two taps alone.
    ann.sounds();
    ann.tap("btn_menu2");
    ann.tap("mc_goldbuy");
    EXPECT_THAT(ann.sounds(), IsEmpty()) << "the town waits for the last jewel to arrive";
    ann.frames(10);
    for (int kind = 1; kind <= 17; ++kind) {
        EXPECT_EQ(ann.record().jewels(kind), 1) << kind;
        EXPECT_FALSE(ann.shown("mc_jeweldone" + std::to_string(kind)));
    }
    EXPECT_EQ(ann.record().entry("achievementProgressInfoArray", 1), "17");
    ann.tap("mc_goldbuy");
    EXPECT_EQ(screenOf(ann), ScreenId::Shop);
}

TEST(ReadyJewels, StayWhenTheVaultIsFull) {
    for (const char* language : languages) {
        World world;
        Account account = busyAccount(world, language);
        account.jewels = {199};
        Player ann(world, account);
        ann.start();
        // With 199 jewels held, the first tap fills the vault to 200. The second finds no room, so
        // its jewel stays on show and is not added to the record.
        ann.tap("mc_jeweldone2");
        ann.tap("mc_jeweldone3");
        ann.frames(12);
        ann.look("town-vault-full");
        EXPECT_TRUE(ann.shown("mc_textmessage1.txt_message"));
        EXPECT_TRUE(ann.shown("mc_jeweldone3"));
        EXPECT_EQ(ann.record().jewels(2), 1);
        EXPECT_EQ(ann.record().jewels(3), 0);
    }
}

} // namespace
} // namespace support
