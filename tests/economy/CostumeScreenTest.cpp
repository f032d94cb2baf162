/*
 * Plays the costume screen by taps and checks its labels, the materials and cash spent, and the
 * costume in the player's record. The btn_blank buttons choose an item, btn_menu2 goes from caps
 * to glasses, btn_mbuy2 buys a piece of a missing material and btn_make makes the chosen item.
 * Choosing an item only tries it on: it has to be owned to be in the record as worn after the
 * screen is left. Requests are answered later, so tests let the player settle before they read the
 * record.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using protocol::Request;
using testing::StartsWith;

struct Costumes : testing::Test {
    static void enter(support::Player& player) {
        player.tapWhenReady("btn_menu15");
        player.waitFor("btn_x15");
    }

    // Settles first, so that a save still under way has reached the record. The text begins with
    // the cap's number and then the glasses', so "2,0" is cap 2 without glasses.
    static std::string worn(support::Player& player) {
        player.settle();
        return player.record().text("costumeEquipInfoArray");
    }

    // Ten of each of the 17 materials.
    const std::vector<int> plenty = std::vector<int>(17, 10);
    support::World world;
};

TEST_F(Costumes, ReadWellInBothLanguages) {
    for (const auto* language : support::languages) {
        support::Player ann(world, {.language = language, .cash = 1234567, .materials = {10, 200, 0, 10, 3, 0, 5}});
        ann.start();
        enter(ann);
        ann.seconds(1);
        ann.look("costume-owned");
        ann.tap("btn_blank3");
        ann.seconds(1);
        ann.look("costume-missing");
        ann.tap("btn_menu2");
        ann.look("costume-choose");
        ann.tap("btn_blank1");
        ann.frames(5);
        ann.look("costume-ready");
        ann.tap("btn_make");
        ann.frames(10);
        ann.look("costume-made");
    }
}

TEST_F(Costumes, AreMadeFromBoughtPiecesAndWornOnLeaving) {
    support::Player ann(world, {.cash = 14, .materials = {10, 0, 0, 3, 0, 0, 5}});
    ann.start();
    enter(ann);
    ann.tap("btn_blank2");
    EXPECT_EQ(ann.text("txt_needmaterial2"), "3/10");
    // Three of the ten pieces are there, so seven are bought, at 2 cash each out of 14. The button
    // must stay hidden until the last of them has arrived.
    for (int nut = 1; nut <= 7; ++nut) {
        EXPECT_FALSE(ann.shown("btn_make"));
        ann.tap("btn_mbuy2");
        ann.seconds(1);
    }
    ann.tap("btn_make");
    ann.settle();
    EXPECT_FALSE(ann.shown("mc_needmaterial1"));
    ann.tap("btn_x15");

    EXPECT_THAT(worn(ann), StartsWith("2,0"));
    EXPECT_EQ(ann.label("btn_menu15.mc_cap"), "c2");
    EXPECT_EQ(ann.record().cash(), 0);
    // The cap took 10 of the first material, 10 of the fourth and 5 of the seventh, which was all
    // there was.
    EXPECT_THAT(ann.record().text("quorvelGameMaterialHoldInfo"), StartsWith("0,0,0,0,0,0,0"));
}

TEST_F(Costumes, AreWornWhereverTheMinerAppears) {
    // The player owns caps 1 and 3 and glasses 2, and is one point short of the experience in
    // levels[3], so that the daily bonus at the end brings a level-up.
    support::Player ann(world,
                        {.level = 2,
                         .exp = game::tables::levels[3].exp - 1,
                         .fields = {{"costumeCapHoldInfoArray", "1,0,1"}, {"costumeGlassesHoldInfoArray", "0,1"}},
                         .dailyBonusTaken = false});
    ann.start();
    enter(ann);
    ann.tap("btn_blank3");
    ann.tap("btn_menu2");
    ann.tap("btn_blank2");
    ann.tap("btn_x15");
    EXPECT_THAT(worn(ann), StartsWith("3,2"));

    // Joins the two labels, so cap 3 with glasses 2 reads "c3g2".
    const auto dressed = [&ann](const std::string& miner) {
        return ann.label(miner + ".mc_cap") + ann.label(miner + ".mc_glasses");
    };
    const auto visit = [&](const char* button, const char* sign, const std::string& miner) {
        ann.tapWhenReady(button);
        ann.waitFor(sign);
        EXPECT_EQ(dressed(miner), "c3g2") << miner;
        ann.back();
    };
    EXPECT_EQ(dressed("btn_menu15"), "c3g2");
    visit("mc_mainui.mc_level", "txt_titlename", "mc_char");
    visit("btn_menu9", "btn_x9", "mc_character");
    visit("btn_menu7", "btn_x7", "mc_keeper.mc_character");
    visit("btn_menu15", "btn_x15", "mc_char");
    ann.tapWhenReady("btn_menu2");
    ann.waitFor("mc_minearea1");
    EXPECT_EQ(dressed("mc_char"), "c3g2") << "on the mine-area map";
    ann.tapWhenReady("mc_minearea1");
    ann.tapWhenReady("btn_go");
    EXPECT_EQ(dressed("mc_char"), "c3g2") << "in a mining run";
    ann.back();
    // Leaving a mining run has to be confirmed before the map comes back.
    ann.tapWhenReady("btn_yes6");
    ann.waitFor("mc_minearea1");
    ann.back();

    ann.tapWhenReady("btn_menu4");
    ann.waitFor("btn_yes7");
    EXPECT_EQ(dressed("mc_char7"), "c3g2") << "on the level-up that the vault's daily bonus brings";
}

TEST_F(Costumes, AreNeitherWornNorChargedWhenOnlyTriedOn) {
    // The materials are enough for cap 2 but not for cap 3, and 1 cash is less than the 2 that a
    // piece costs.
    support::Player ann(world, {.cash = 1, .materials = {10, 0, 0, 10, 0, 0, 5}});
    ann.start();
    enter(ann);
    ann.tap("btn_blank2");
    EXPECT_EQ(ann.label("mc_char.mc_cap"), "c2");
    ann.tap("btn_blank3");
    EXPECT_FALSE(ann.shown("btn_make"));
    ann.tap("btn_mbuy2");
    // The purchase is declined here, so neither it nor the trying on may send a request.
    ann.tapWhenReady("btn_no2");
    ann.back();
    EXPECT_TRUE(ann.network().sent().empty());
    enter(ann);
    EXPECT_EQ(ann.label("mc_char.mc_cap"), "c1");
}

TEST_F(Costumes, CostTheirOwnMaterialsOnceWhateverComesBeforeTheAnswer) {
    for (const bool leaves : {false, true}) {
        support::Player ann(world, {.materials = plenty});
        ann.start();
        enter(ann);
        // Keeps the answer to the save back, so the taps that follow happen while the cap is still
        // being made.
        ann.network().holdAnswers(Request::ItemSave);
        ann.tap("btn_blank2");
        ann.tap("btn_make");
        ann.tap("btn_menu2");
        ann.tap("btn_blank1");
        EXPECT_FALSE(ann.shown("btn_make")) << "these glasses need the materials that the cap is about to take";
        // These glasses need none of the materials that the cap is taking, so they can be made as
        // soon as the answer is in.
        ann.tap("btn_blank5");
        if (leaves) {
            ann.back();
        }
        ann.network().release();
        ann.settle();
        EXPECT_EQ(ann.shown("btn_make"), !leaves) << "the glasses being tried are still to be made";
        // From ten of each, 10, 10 and 5 are gone at the first, fourth and seventh place: the
        // price of the cap, taken once, and nothing for the glasses.
        EXPECT_EQ(ann.record().text("quorvelGameMaterialHoldInfo"), "0,10,10,0,10,10,5,10,10,10,10,10,10,10,10,10,10");
    }
}

} // namespace
