/*
 * Checks what a thief gets out of a cracked vault: how many picks count, when they are credited,
 * what the victim is told, and when nothing is gained. The Loot fixture holds the World that thief
 * and victim share, and its helpers carry a player from launch to the vault and out again. Tapped
 * jewels are credited only on leaving through btn_x4, so most tests press the sources first,
 * leave, and then compare the game's record with what the server received.
 */
#include "vault/PasswordScreen.h"
#include "vault/Thief.h"
#include "vault/VaultScreen.h"

namespace {

using namespace support;
using game::ScreenId;

class Loot : public testing::Test {
protected:
    // For a player who has not been launched yet; it ends inside the vault, before anything is
    // picked.
    static void breakIn(Player& thief) {
        thief.start();
        openStealList(thief);
        crack(thief);
    }
    /// Cracks the vault on launch after launch until a special box stands in it.
    static void breakInLuckily(Player& thief) {
        // The special box is not there on every launch. The body runs before the test, so a player
        // who was never started is launched here too.
        do {
            thief.restart(86400);
            openStealList(thief);
            crack(thief);
        } while (!thief.shown("mc_specialbox"));
    }
    // The sources are pressed in the order given, which decides which of them is refused once the
    // picks are used up.
    static void takeAndLeave(Player& thief, std::initializer_list<const char*> sources) {
        for (const char* source : sources) {
            thief.tap(source);
        }
        // Comes last, so the jewels have already used their picks when the box is opened.
        if (thief.shown("mc_specialbox")) {
            thief.tap("mc_specialbox");
        }
        thief.tapWhenReady("btn_x4");
        // Lets the requests sent on leaving finish before a test reads the server's record.
        thief.settle();
    }

    World world;
};

TEST(LootRoom, ShowsMarkersAndBoxes) {
    for (const char* language : languages) {
        // A new World for each language, so that no robbery from the previous round carries over.
        World world;
        Player bob(world, {.nickname = longestNickname, .jewels = {0, 14}});
        Player ann(world, {.language = language, .level = 20, .vaultItems = {0, 0, 5}});
        do {
            ann.restart(86400);
            openStealList(ann);
            crack(ann);
        } while (!ann.shown("mc_specialbox"));
        ann.frames(10);
        ann.look("loot");
        ann.tap("mc_specialbox");
        ann.tap("mc_randombox1");
        ann.seconds(1);
        ann.tap("mc_jewelok2");
        ann.frames(8);
        ann.look("loot-taken");
    }
}

TEST_F(Loot, IsCreditedOnLeavingAndTheVictimHearsOfItAtTheNextLaunch) {
    Player bob(world, {.nickname = "Bob", .jewels = {1, 0, 5, 2, 9}});
    Player ann(world, {.nickname = "Ann", .vaultItems = {0, 0, 2}});
    breakIn(ann);
    ann.tap("mc_jewelok3");
    // The second tap on the same jewel must not count as another pick.
    ann.tap("mc_jewelok3");
    // Must not leave the vault while picks remain, as the taps below still need it.
    ann.back();
    // A hint's save may be answered this late.
    ann.root().saves.zkQuorvelGameItemSave({.vaultItems = true});
    ann.seconds(1);
    EXPECT_FALSE(ann.shown("mc_jewelok3"));
    // The jewel has been picked, but the server knows nothing of it until the thief leaves.
    EXPECT_EQ(ann.record().jewels(3), 0);

    takeAndLeave(ann, {"mc_jewelok1", "mc_jewelok5", "mc_jewelok4"});
    EXPECT_EQ(screenOf(ann), ScreenId::StealList);
    EXPECT_TRUE(coolingDown(ann));
    // Kinds 3, 1 and 5 were the three picks, each doubled by the third vault item, of which one of
    // two is used up. Kind 4 was pressed fourth and gives nothing.
    EXPECT_EQ(ann.root().record.quorvelGameJewelHoldInfo, (game::KindCounts{{2, 0, 2, 0, 2}}));
    EXPECT_EQ(ann.record().jewels(5), 2);
    EXPECT_EQ(ann.record().entry("quorvelGameVaultItemHoldInfo", 3), "1");
    EXPECT_EQ(ann.network().sent(Request::JewelStealLog).at(0)["sn"], "3");

    // Bob is launched only after the robbery, so the news must reach him from the server.
    bob.start();
    bob.seconds(1);
    EXPECT_TRUE(bob.root().popups.shows(game::PopupKind::HelpView));
    EXPECT_EQ(bob.root().news.stealJewelArray.at(0).nick, "Ann");
    EXPECT_EQ(progress(bob, game::Achievement::TimesRobbed), 1);
}

TEST_F(Loot, ComesFromRandomBoxesInAnEmptyVaultAndLeadsBackToTheHotPlace) {
    Player bob(world);
    Player ann(world, {.jewels = {199}});
    ann.start();
    comeFromHotPlace(ann, bob);
    ann.waitFor("btn_opensafego");
    crack(ann);
    takeAndLeave(ann, {"mc_randombox1", "mc_randombox1", "mc_randombox2", "mc_randombox3"});
    EXPECT_EQ(screenOf(ann), ScreenId::HotPlace);
    // Being one below the 200 that counts as full, the vault takes all three picks: 199 + 3 = 202.
    // The repeated tap on mc_randombox1 adds nothing.
    EXPECT_EQ(ann.root().record.vaultJewelHoldTotalNum(), 202);
    EXPECT_TRUE(coolingDown(ann));
}

TEST_F(Loot, StopsAtThreeJewelsThoughTheSpecialBoxAddsAPick) {
    Player bob(world, {.jewels = {1, 1, 1, 1}});
    Player ann(world, {.level = 20});
    breakInLuckily(ann);
    EXPECT_EQ(ann.state("mc_numclip"), 1);
    takeAndLeave(ann, {"mc_jewelok1", "mc_jewelok2", "mc_jewelok3", "mc_jewelok4"});
    const game::PlayerRecord& record = ann.root().record;
    EXPECT_EQ(record.vaultJewelHoldTotalNum(), 3);
    // The box gives either one material or one cash, so only the sum is certain.
    EXPECT_EQ(record.vaultMaterialHoldTotalNum() + record.quorvelGameCashNum, 1);
}

TEST_F(Loot, IsRefusedByAFullVaultWhichMayThenBeLeft) {
    Player bob(world, {.jewels = {1}});
    Player ann(world, {.jewels = {200}, .vaultItems = {0, 0, 1}});
    breakIn(ann);
    ann.tap("mc_jewelok1");
    ann.tap("mc_randombox1");
    ann.frames(10);
    ann.look("loot-full");
    EXPECT_TRUE(ann.sees("The safe is full!"));
    // Leaving with back() works here although nothing was picked, because the full vault refuses
    // every source.
    ann.back();
    ann.settle();
    EXPECT_EQ(ann.root().record.vaultJewelHoldTotalNum(), 200);
    EXPECT_EQ(ann.network().count(Request::JewelStealLog), 0);
    // The doubling item is spent even though no loot was taken.
    EXPECT_EQ(ann.root().record.held(game::VaultItem::DoubleLoot), 0);
}

TEST_F(Loot, IsNotTakenByTheFirstPressAfterADrag) {
    Player bob(world, {.jewels = {0, 0, 0, 0, 1}});
    Player ann(world);
    breakIn(ann);
    ann.drag({300, 400}, {300, 340});
    // This tap is used up after the drag, so no pick is heard; the same tap repeated goes through.
    ann.tap("mc_jewelok5");
    EXPECT_FALSE(heard(ann, "efs_24"));
    ann.tap("mc_jewelok5");
    EXPECT_TRUE(heard(ann, "efs_24"));
}

TEST_F(Loot, CostsNoCooldownAndNamesNoVictimInThePracticeSteal) {
    Player ann(world);
    ann.start();
    game::GameRoot& root = ann.root();
    // Set before the password screen opens, so that it opens for practice.
    root.flags.isTutorialModeNum = true;
    root.screens.menuProc(ScreenId::Password);
    ann.tap("btn_x6");
    ann.tap("mc_key9");
    root.screens.password().mcKeyProc(1);
    root.screens.password().mcKeyProc(2);
    // A digit shows as the state one above it: 1 is state 2 and 2 is state 3.
    EXPECT_EQ(ann.state("mc_newpassword.mc_t3"), 2);
    EXPECT_EQ(ann.state("mc_newpassword.mc_t4"), 3);
    root.screens.password().btnOpen();
    waitForScreen(ann, ScreenId::Vault);

    for (const int kind : {2, 1, 3}) {
        root.screens.vault().loot().takePracticeJewel(kind);
    }
    ann.seconds(1);
    EXPECT_FALSE(ann.shown("btn_x4"));
    // In practice the close button does not appear by itself after the third jewel; it has to be
    // called for before the tap below.
    root.screens.vault().loot().showCloseButton();
    root.flags.isTutorialJewelStealNum = true;
    root.tutorial.tutoMCClose();
    ann.tap("btn_x4");
    EXPECT_EQ(root.record.vaultJewelHoldTotalNum(), 3);
    EXPECT_FALSE(coolingDown(ann));
    EXPECT_EQ(ann.network().count(Request::JewelStealLog), 0);
}

} // namespace
