/*
 * Drives the level overlay by taps, as a player would, and checks its texts, its claimable
 * achievements and the level-up popup. Each test builds an account with chosen progress and tiers,
 * opens the overlay from the main map, and compares what is shown with the server record. Claims
 * go out as saves, so several tests settle or hold the answers before they look at the Gold.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using protocol::Request;

struct LevelOverlay : testing::Test {
    // Both lists are comma separated and belong to the achievements in order, starting with the
    // first. Lists may be shorter than the fifteen rows.
    static support::Account withProgress(std::string progress, std::string tiers = "1") {
        return {.fields = {{"achievementProgressInfoArray", std::move(progress)},
                           {"achievementLevelInfoArray", std::move(tiers)}}};
    }

    static void enter(support::Player& player) {
        player.start();
        player.tap("mc_level");
        // The closing button appears only once the overlay has finished opening, so waiting for it
        // means that the rows can be tapped.
        player.waitFor("btn_x12");
    }

    /// The name of every claimable achievement ends a little before its reward button begins.
    static void expectNamesClearOfRewards(support::Player& player) {
        for (int achievement = 1; achievement <= 15; ++achievement) {
            const std::string row = std::to_string(achievement);
            if (player.shown("mc_effectclip" + row)) {
                // The gap must be at least 4 units in the scene's own measure. Rows without a
                // claimable reward have no button to collide with and are skipped.
                EXPECT_LE(player.element("txt_exp" + row).bounds().right() + 4,
                          player.element("mc_effectclip" + row + ".mc_effect").bounds().x)
                    << player.text("txt_exp" + row);
            }
        }
    }

    support::World world;
};

TEST_F(LevelOverlay, ReadsWellInBothLanguages) {
    for (const auto* language : support::languages) {
        support::Account account = withProgress("45,12,399,0,70,3,0,0,0,0,1234,9", "1,2,5,6,3");
        account.language = language;
        account.nickname = language == std::string("ko") ? "가나다라마바사아자차카타파하가나" : "Wilhelmina Stone";
        account.gold = 1234567;
        account.level = 17;
        account.exp = 62000;
        support::Player ann(world, account);
        enter(ann);
        // The bar shows progress within the level: 62000 - 3750 puts the start of level 17 at
        // 58250, and the next level is 11000 further.
        EXPECT_EQ(ann.text("mc_expbar.txt_num"), "3750/11000");
        ann.look("level");
        expectNamesClearOfRewards(ann);
        ann.tap("mc_achivecursor");
        ann.look("level-further");
        // The jump has brought other rows into view, so the names are measured again.
        expectNamesClearOfRewards(ann);
        ann.tap("mc_effectclip11");
        ann.frames(12);
        ann.look("level-claim");
    }
}

TEST_F(LevelOverlay, CoversTheTopBarAndClosesEvenWhileOpening) {
    support::Player ann(world, {.level = 20});
    enter(ann);
    EXPECT_EQ(ann.text("mc_expbar.txt_num"), "MAX");
    EXPECT_FALSE(ann.reachable("mc_goldbuy"));
    // The overlay is closed and tapped open again at once, then sent back after two frames, while
    // it is still opening. It must neither stay half open nor leave the main map.
    ann.tap("btn_x12");
    ann.tap("mc_level");
    ann.frames(2);
    ann.back();
    ann.seconds(1);
    EXPECT_EQ(ann.root().screens.gameMenuNum(), game::ScreenId::MainMap);
    ann.tap("mc_level");
    EXPECT_FALSE(ann.shown("btn_x12"));
    ann.waitFor("btn_x12");
}

TEST_F(LevelOverlay, PaysTierByTierAndKeepsTheExcess) {
    support::Player ann(world, withProgress("455"));
    enter(ann);
    // The tiers take 30, 50, 70, 100 and 200 from the 455, and what is left counts towards the
    // next: 455 - 30 = 425 of 50. They pay 300, 500, 800, 1500 and 3000 Gold, and 5 points remain
    // when the last is claimed.
    for (const auto& [progress, gold] :
         {std::pair{"425/50", 300}, {"375/70", 800}, {"305/100", 1600}, {"205/200", 3100}, {"MAX", 6100}}) {
        ann.tap("mc_effectclip1");
        ann.settle();
        EXPECT_EQ(ann.text("txt_num1"), progress);
        EXPECT_EQ(ann.record().gold(), gold);
    }
    EXPECT_EQ(ann.text("txt_gold1"), "-");
    EXPECT_FALSE(ann.shown("mc_effectclip1"));
    EXPECT_FALSE(ann.shown("mc_achivecursor"));
}

TEST_F(LevelOverlay, PaysEveryClaimThoughItIsClosedBeforeTheAnswers) {
    support::Player ann(world, withProgress("30,50", "1,2"));
    enter(ann);
    ann.network().holdAnswers(Request::DataSave);
    ann.tap("mc_effectclip1");
    ann.tap("txt_exp1");
    ann.tap("mc_effectclip2");
    ann.back();
    ann.settle();
    // The Gold follows only after the answers to the saves, so closing the overlay must not drop
    // what is still due. Afterwards 300 for tier 1 and 500 for tier 2 make 800, and the tap on the
    // text of row 1 in between adds nothing.
    EXPECT_EQ(ann.record().gold(), 0);
    ann.network().release();
    ann.settle();
    EXPECT_EQ(ann.record().gold(), 800);
}

TEST_F(LevelOverlay, ClaimsNothingByADrag) {
    support::Player ann(world, withProgress("30"));
    enter(ann);
    const platform::Point row = ann.centre("mc_effectclip1");
    // Moving 4 units upwards already makes this a drag, so the reward stays and no save is sent.
    ann.drag(row, {row.x, row.y - 4});
    EXPECT_TRUE(ann.shown("mc_effectclip1"));
    EXPECT_EQ(ann.network().count(Request::DataSave), 0);
}

TEST_F(LevelOverlay, JumpsToTheNearestClaimableRowsBelow) {
    // The further down the claimable row lies, the higher the list is moved, hence the falling y.
    // Row 15 is claimable at 20 already, where row 1 takes 30.
    for (const auto& [progress, y, row] : {std::tuple{"30", 137.F, "mc_effectclip1"},
                                           {"0,0,0,0,0,0,0,0,30,30", -83.F, "mc_effectclip9"},
                                           {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,20", -306.F, "mc_effectclip15"}}) {
        support::Player ann(world, withProgress(progress));
        enter(ann);
        ann.tap("mc_achivecursor");
        EXPECT_EQ(ann.element("mc_styleclip").y(), y);
        EXPECT_TRUE(ann.reachable(row));
    }
}

TEST_F(LevelOverlay, LevelUpShowsTheTitleTheRewardsAndWhatOpensUp) {
    struct Case {
        int level;
        std::string_view title;
        bool area;
        bool vault;
    };
    for (const auto& [level, title, area, vault] :
         {Case{3, "Beginner", true, true}, {17, "Grand Master", false, false}, {20, "Lord", false, true}}) {
        for (const std::string language : support::languages) {
            // The account starts one point short of the level, so the single point gained below
            // raises it once.
            const int exp = game::tables::levels[level].exp - 1;
            support::Player ann(world, {.language = language, .level = level - 1, .exp = exp});
            ann.start();
            ann.root().experience.gameExpPlusProc(1);
            ann.waitFor("btn_yes7");
            ann.seconds(1);
            ann.look("level-up-" + std::to_string(level));
            EXPECT_THAT(ann.sounds(), testing::Contains("efs_47"));
            // The English title stands for the language in use: it must be seen in English and
            // must not be seen otherwise.
            EXPECT_EQ(ann.sees(title), language == "en");
            EXPECT_EQ(ann.shown("mc_possible.mc_area"), area);
            EXPECT_EQ(ann.shown("mc_possible.mc_vault"), vault);
            // The account began without Gold, so its whole balance is the reward, and it is on the
            // server while the popup is still open.
            EXPECT_EQ(ann.text("txt_gold7"), std::to_string(ann.record().gold()));
            ann.tap("btn_yes7");
            EXPECT_FALSE(ann.root().popups.isOpen());
        }
    }
}

} // namespace
