/*
 * Checks when the later tutorial chapters open, restart and stay shut, and that the practice theft
 * touches nothing but the jewels it gives. The tests set up an account with chosen chapters left,
 * enter a building from the town and let `Newcomer` follow what the tutorial points at. They then
 * read the screen, the store and the log of requests.
 */
#include "Newcomer.h"

#include "backend/GameServer.h"

namespace {

using support::World;
using tutorial::Newcomer;

TEST(Chapters, EachLabelMarksItsChaptersFirstStep) {
    World world;
    Newcomer player(world);
    player.launch();
    const platform::Element& overlay = player.root().tutorial.clip();
    for (const game::ChapterSteps& chapter : game::openedChapters()) {
        // The label is looked up in the clip itself and turned back into a step, so a label that
        // sits on another step than the chapter table says fails here.
        EXPECT_EQ(game::stepAt(overlay.stateOf(chapter.label)), chapter.first) << chapter.label;
    }
    // Ties the clip's length to the table's step count, so that neither can grow alone.
    EXPECT_EQ(overlay.stateCount(), game::stateOf(game::stepCount));
}

TEST(Chapters, TheVaultVisitThatShowsItsChapterLeavesTheDailyBonusForTheNext) {
    World world;
    Newcomer player(world, {.chaptersLeft = {3}, .dailyBonusTaken = false});
    player.start();
    player.enter("btn_menu4");
    player.followChapter();
    // The bonus is still open although the vault has been visited; only the second visit, with no
    // chapter in the way, takes it.
    EXPECT_FALSE(player.root().store.isDailyBonusNum);
    EXPECT_EQ(player.state("mc_vaulttabclip"), 3) << "the chapter ends on the minerals";

    player.back();
    player.waitUntil([&] { return player.root().screens.gameMenuNum() == game::ScreenId::MainMap; }, "the town");
    player.frames(30);
    player.enter("btn_menu4");
    player.waitUntil([&] { return player.root().screens.gameMenuNum() == game::ScreenId::Vault; }, "the vault");
    player.settle();
    EXPECT_TRUE(player.root().store.isDailyBonusNum);
    EXPECT_FALSE(player.inTutorial());
}

TEST(Chapters, AChapterLeftUnfinishedStartsAgainAtItsFirstStep) {
    World world;
    Newcomer player(world, {.chaptersLeft = {3}});
    player.start();
    player.enter("btn_menu4");
    // Step 26 lies inside the chapter that begins at 21, so the restart interrupts it midway.
    player.followTo(26);
    player.restart();
    EXPECT_FALSE(player.inTutorial());
    player.enter("btn_menu4");
    player.waitUntil([&] { return player.step().has_value(); }, "the chapter");
    // 21 and not 26: the place reached within a chapter is not kept, and the whole chapter is
    // still due.
    EXPECT_EQ(player.step(), 21);
}

TEST(Chapters, ThePracticeSafeShowsItsDigitsAndGivesOneJewelOfEachKindInAnyOrder) {
    World world({.residents = backend::usualResidentCount});
    Newcomer player(world, {.chaptersLeft = {4}});
    player.start();
    player.enter("btn_menu5");
    player.followTo(39);
    EXPECT_TRUE(player.shown("mc_newpassword"));
    // The state is one above the digit shown, so state 2 is "1" and state 3 is "2".
    EXPECT_EQ(player.state("mc_newpassword.mc_t3"), 2) << "1";
    EXPECT_EQ(player.state("mc_newpassword.mc_t4"), 3) << "2";

    player.followTo(41);
    player.frames(12);
    // Remembered as a point, so that the same spot can be touched after the chapter, whatever is
    // shown there by then.
    const platform::Point firstMarker = player.centre("mc_jewelok1");
    for (int pick = 1; pick <= 3; ++pick) {
        EXPECT_TRUE(player.shown("mc_jewelok" + std::to_string(pick))) << "the vault's own hand points at it";
        EXPECT_FALSE(player.shown("mc_tutoloadclip.mc_cursor" + std::to_string(pick))) << "and no second one";
    }
    // Starts with the last jewel to prove that the order is free. The step has to stay at 41 after
    // picks 3 and 1, and only the final pick, 2, moves it to 42.
    for (const int pick : {3, 1, 2}) {
        const std::string count = "mc_vaultviewclip.txt_num" + std::to_string(pick);
        EXPECT_EQ(player.text(count), "1");
        player.tap("mc_tutoloadclip.btn_blank" + std::to_string(pick));
        player.frames(1);
        EXPECT_EQ(player.text(count), "0") << "the shelf is empty once its jewel is taken";
        if (pick != 2) {
            EXPECT_EQ(player.step(), 41);
            EXPECT_FALSE(player.shown("mc_tutoloadclip.btn_blank" + std::to_string(pick))) << "each pick is taken once";
        }
    }
    EXPECT_EQ(player.step(), 42);
    player.followChapter();
    // Touches the place of a jewel already taken; a second credit would make the count of kind 1
    // come out as 2 below.
    player.tap(firstMarker);
    player.frames(30);
    player.settle();
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(player.record().jewels(kind), kind <= 3 ? 1 : 0) << kind;
    }

    player.tapWhenReady("btn_x4");
    player.waitUntil([&] { return player.root().screens.gameMenuNum() == game::ScreenId::StealList; }, "the list");
    player.settle();
    // A practice theft must not cost the player the wait that follows a real one.
    EXPECT_FALSE(player.root().countdowns.stealCooldown().running());
    EXPECT_EQ(player.record().jewels(1), 1) << "nothing more is credited";
    EXPECT_FALSE(player.inTutorial());
    for (const support::Request kind : {support::Request::JewelStealUserDataLoad,
                                        support::Request::JewelStealUserPwCheck, support::Request::JewelStealLog}) {
        // The log was cleared when the main map showed, so these counts cover the whole practice.
        EXPECT_EQ(player.network().count(kind), 0) << "nothing about the pretend target reaches the server";
    }
    EXPECT_TRUE(player.root().store.quorvelGameJewelStealDoneUserArray.empty());
}

TEST(Chapters, OtherPlayersScreensReachedFromTheHotPlaceOpenNoChapter) {
    World world({.residents = backend::usualResidentCount});
    // The chapters left are those of the three screens visited below. The hot place's own is not
    // among them, so entering it opens nothing either.
    Newcomer player(world, {.chaptersLeft = {4, 5, 7}});
    player.start();
    player.enter("btn_menu14");
    player.waitFor("mc_hotplace1");
    // The boards lead to a stand, a steal-target list and a mission set, each closed by its own button.
    struct Way {
        const char* board;
        game::ScreenId screen;
        const char* close;
    };
    for (const Way& way :
         {Way{"btn_menu1", game::ScreenId::SaleStand, "btn_x7"}, Way{"btn_menu2", game::ScreenId::StealList, "btn_x5"},
          Way{"btn_menu3", game::ScreenId::Missions, "btn_x9"}}) {
        // Names the way in any failure, since all three share the same checks.
        SCOPED_TRACE(way.close);
        player.tap(way.board);
        player.tap("mc_info4");
        player.seconds(1);
        player.settle();
        EXPECT_EQ(player.root().screens.gameMenuNum(), way.screen);
        EXPECT_FALSE(player.inTutorial());
        player.tap(way.close);
        player.settle();
    }
    for (const game::Chapter chapter : {game::Chapter::Steal, game::Chapter::SaleStand, game::Chapter::Missions}) {
        // Passing through must not mark a chapter as done either, or the player would miss it on
        // the first visit from the town.
        EXPECT_FALSE(player.root().store.chapterDone(chapter));
    }
}

} // namespace
