/*
 * Plays a player's own vault, and in places a cracked one, and compares the screen with the record
 * that the server keeps. enter goes from the main map to the vault and openPage on to one of its
 * pages, while the shared helpers type passwords and rob other players. Some tests hold the
 * answers to ItemSave, so that the player acts on before the server has confirmed.
 */
#include "vault/Thief.h"

namespace {

using namespace support;
using game::ScreenId;

class Vault : public testing::Test {
protected:
    static void enter(Player& player) {
        player.tapWhenReady("btn_menu4");
        player.waitFor("btn_vaultupgrade");
    }
    static void openPage(Player& player, std::string_view button, std::string_view control) {
        player.tapWhenReady(button);
        player.waitFor(control);
    }

    World world;
};

TEST_F(Vault, ShowsEveryPage) {
    for (const char* language : languages) {
        Player ann(world, {.language = language,
                           .cash = 1234567,
                           .gold = 7654321,
                           .level = 12,
                           .vaultLevel = 5,
                           .jewels = {120, 3, 0, 14, 9, 0, 2, 31, 1},
                           .materials = {1, 2, 3, 4, 5, 6, 7, 8, 5, 4, 5},
                           .minerals = {40, 12},
                           .dailyBonusTaken = false});
        ann.start();
        enter(ann);
        ann.seconds(1);
        ann.look("vault-bonus");
        ann.tap("btn_dx");
        ann.look("vault");
        ann.tap("btn_vaulttab_2");
        ann.drag({200, 460}, {200, 20});
        ann.look("vault-materials");
        openPage(ann, "btn_vaultpwchange", "btn_px");
        enterDigits(ann, "07");
        ann.look("vault-password");
        ann.back();
        openPage(ann, "btn_vaultupgrade", "btn_ux");
        ann.look("vault-upgrade");
        ann.tap("btn_mbuy1_2");
        // The upgrade from level 5 to 6 forces a new password, so mc_rekey1 follows this tap.
        ann.tapWhenReady("btn_upgrade");
        ann.waitFor("mc_rekey1");
        enterDigits(ann, "12", "mc_rekey");
        ann.look("vault-reset");
    }
}

TEST_F(Vault, BrowsesThreeHoldingsOnAListThatStopsAtItsEnds) {
    Player ann(world, {.vaultLevel = 2, .jewels = {180, 3}, .materials = {0, 7}, .minerals = {1, 0, 4}});
    ann.start();
    enter(ann);
    EXPECT_EQ(ann.text("txt_currentmaxnum"), "183 / 220");
    // The finger moves 465 up and 60 sideways, but the list stops at -215 and keeps its x of 8.
    ann.drag({200, 470}, {260, 5});
    EXPECT_EQ(ann.element("mc_vaultviewclip").position(), (platform::Point{8, -215}));

    // Discards the sounds heard so far, so that the check below covers only the tap on the tab
    // that is already open.
    ann.sounds();
    ann.tap("btn_vaulttab_1");
    EXPECT_TRUE(ann.sounds().empty());
    EXPECT_EQ(ann.element("mc_vaultviewclip").y(), -215);
    ann.tap("btn_vaulttab_2");
    // A change of tab puts the list back at its top, 149.
    EXPECT_EQ(ann.element("mc_vaultviewclip").y(), 149);
    EXPECT_EQ(ann.text("txt_num2"), "7");
    ann.tap("btn_vaulttab_3");
    EXPECT_EQ(ann.text("txt_currentmaxnum"), "5 / 220");
    ann.back();
    EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
}

TEST_F(Vault, PaysTheDailyBonusByTier) {
    struct Case {
        int kind, count, vaultLevel, exp, gold;
    };
    // One jewel more than 100 reaches the next tier: gold goes from 103 to 1013 and exp from 13 to
    // 23.
    for (const Case& row :
         {Case{1, 0, 1, 10, 100}, Case{1, 100, 1, 13, 103}, Case{1, 101, 1, 23, 1013}, Case{17, 301, 9, 328, 33137}}) {
        Account account{.level = 15, .vaultLevel = row.vaultLevel, .dailyBonusTaken = false};
        // The count goes to the last entry: kind 17 gives 17 entries, the last of them 301.
        account.jewels.resize(static_cast<std::size_t>(row.kind));
        account.jewels.back() = row.count;
        Player ann(world, account);
        ann.start();
        enter(ann);
        ann.waitFor("btn_dx");
        EXPECT_EQ(ann.text("mc_vaultpopup.txt_exp"), std::to_string(row.exp));
        EXPECT_EQ(ann.text("mc_vaultpopup.txt_gold"), std::to_string(row.gold));
        EXPECT_EQ(ann.record().gold(), row.gold);
    }
}

TEST_F(Vault, PaysTheDailyBonusOnceAServerDay) {
    Player ann(world, {.dailyBonusTaken = false});
    // The second restart stays within the server day and pays nothing more; the third comes a day
    // later and brings another 100.
    for (const auto& [secondsAway, gold] : {std::pair{0, 100}, {60, 100}, {86400, 200}}) {
        ann.restart(secondsAway);
        enter(ann);
        ann.seconds(1);
        EXPECT_EQ(ann.record().gold(), gold);
    }
}

TEST_F(Vault, PaysNoBonusInACrackedVaultButOnTheNextVisitToTheOwn) {
    Player bob(world, {.jewels = {0, 3}});
    Player ann(world, {.dailyBonusTaken = false});
    ann.start();
    openStealList(ann);
    crack(ann);
    ann.seconds(1);
    EXPECT_FALSE(ann.shown("btn_dx"));
    ann.tap("mc_jewelok2");
    ann.tap("mc_randombox1");
    ann.tap("mc_randombox2");
    if (ann.shown("mc_specialbox")) {
        ann.tap("mc_specialbox");
    }
    ann.tapWhenReady("btn_x4");
    ann.tapWhenReady("btn_x5");
    enter(ann);
    ann.waitFor("btn_dx");
    EXPECT_EQ(ann.text("mc_vaultpopup.txt_gold"), "100");
}

TEST_F(Vault, ChargesEachPasswordChangeOnceEvenBeforeTheAnswers) {
    Player ann(world, {.cash = 29});
    ann.start();
    enter(ann);
    openPage(ann, "btn_vaultpwchange", "btn_px");
    // With the answers held, a later change must already reckon with the earlier charges. Each
    // costs 10: 29 becomes 19, then 9, which is too little for the third, so btn_no2 comes up and
    // "07" stays the password.
    ann.network().holdAnswers(Request::ItemSave);
    for (const char* password : {"123", "07", "55"}) {
        ann.tap("mc_key99");
        enterDigits(ann, password);
        ann.tap("btn_change");
    }
    ann.waitFor("btn_no2");
    ann.network().release();
    ann.settle();
    EXPECT_EQ(ann.text("txt_vaultpassword"), "07");
    EXPECT_EQ(ann.text("txt_cash"), "9");
    EXPECT_EQ(ann.record().cash(), 9);
    EXPECT_EQ(ann.record().text("quorvelGameVaultPN"), "07");
}

TEST_F(Vault, GrowsToLevelNineThroughBothForcedResets) {
    // The gold is the exact price of all eight upgrades, so the record must end at 0.
    Player ann(world, {.gold = 183000, .level = 20, .materials = std::vector<int>(15, 15)});
    ann.start();
    enter(ann);
    for (int level = 2; level <= 9; ++level) {
        openPage(ann, "btn_vaultupgrade", "btn_upgrade");
        ann.network().holdAnswers(Request::ItemSave);
        ann.tap("btn_upgrade");
        ann.waitWhileShown("mc_nextlevel");
        // The answer arrives while the reset page is opening.
        ann.network().release();
        // The password grows to three digits at level 6 and to four at level 9, and btn_ok appears
        // only with the last digit: "01" and then "3" make "013".
        if (level == 6 || level == 9) {
            enterDigits(ann, level == 6 ? "01" : "012", "mc_rekey");
            EXPECT_FALSE(ann.shown("btn_ok"));
            enterDigits(ann, "3", "mc_rekey");
            ann.tap("btn_ok");
        }
        ann.seconds(1);
        EXPECT_EQ(ann.state("mc_vaultlevel"), level);
    }
    // At level 9 the button opens no page, and mc_vaultpopup stays at state 1.
    ann.tap("btn_vaultupgrade");
    EXPECT_EQ(ann.state("mc_vaultpopup"), 1);
    ann.look("vault-top-level");
    const ServerRecord record = ann.record();
    EXPECT_EQ(record.text("quorvelGameVaultPN"), "0123");
    EXPECT_EQ(record.gold(), 0);
    EXPECT_EQ(record.materials(13), 0);
}

TEST_F(Vault, SellsNoMaterialIntoAFullVault) {
    Player ann(world, {.cash = 5, .materials = {0, 200}});
    ann.start();
    enter(ann);
    openPage(ann, "btn_vaultupgrade", "btn_ux");
    ann.tap("btn_mbuy1_1");
    EXPECT_EQ(ann.text("mc_vaultpopup.txt_message"), "재료 금고가 가득찼습니다!");
    EXPECT_FALSE(ann.shown("btn_upgrade"));
    // Lets a charge that had been sent reach the record before it is read.
    ann.settle();
    EXPECT_EQ(ann.record().cash(), 5);
}

TEST_F(Vault, KeepsAPageLeftOpenButNotForACrackedVault) {
    Player bob(world, {.jewels = {1, 1, 1}});
    Player ann(world);
    ann.start();
    enter(ann);
    openPage(ann, "btn_vaultupgrade", "btn_ux");
    // Leaves the vault without closing the page. A cracked vault must not show that page, but the
    // next visit to the own vault must.
    ann.back();
    openStealList(ann);
    crack(ann);
    EXPECT_FALSE(ann.shown("btn_ux"));
    for (const char* loot : {"mc_jewelok1", "mc_jewelok2", "mc_jewelok3", "mc_specialbox"}) {
        if (ann.shown(loot)) {
            ann.tap(loot);
        }
    }
    ann.tapWhenReady("btn_x4");
    ann.back();
    enter(ann);
    EXPECT_TRUE(ann.shown("btn_ux"));
    EXPECT_FALSE(ann.shown("mc_jewelok1"));
}

} // namespace
