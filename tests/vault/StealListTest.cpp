/*
 * Plays the steal list through simulated players and checks what they see, which target the game
 * has chosen and which requests go to the server. A test starts its player on the main map, opens
 * the list and then taps rows, looks up numbers or begins an attempt. Answers can be held back,
 * refused or replaced to reach the moments around a request, and the clock moves only as the tests
 * need.
 */
#include "vault/Thief.h"

namespace {

using namespace support;
using game::ScreenId;

class StealList : public testing::Test {
protected:
    static game::UserNum target(Player& player) { return player.root().visit.selectJewelStealUser.uid; }

    World world{{.residents = 8}};
};

TEST_F(StealList, ShowsEveryState) {
    Player bob(world, {.nickname = longestNickname, .level = 20});
    for (const char* language : languages) {
        Player ann(world, {.language = language, .vaultItems = {120, 3}});
        ann.start();
        openStealList(ann);
        ann.seconds(1);
        ann.look("steal-list");
        // The held answer keeps the password page waiting for its picture. It has to be released
        // before the wait for btn_open, or that wait would not end.
        ann.network().holdAnswers(Request::JewelStealUserDataLoad);
        ann.tap("btn_opensafego");
        ann.seconds(1);
        ann.look("password-waiting");
        ann.network().release();
        ann.waitFor("btn_open");
        ann.network().holdAnswers(Request::JewelStealUserLoad);
        ann.back();
        ann.seconds(1);
        ann.look("steal-list-waiting");
        ann.network().release();
        ann.waitFor("btn_search");
        lookUp(ann, 9999);
        ann.look("steal-list-not-found");
        // With bob marked as robbed, the tap on btn_opensaferightnow is refused on the list
        // instead of opening the password page.
        ann.root().store.saveIsJewelStealDoneUserArray(bob.uid());
        lookUp(ann, bob.uid());
        ann.tap("btn_opensaferightnow");
        ann.seconds(1);
        ann.look("steal-list-cooldown");
        ann.back();
        ann.root().countdowns.oneDayPassProgressUse(game::Pass::Steal);
        comeFromHotPlace(ann, bob);
        ann.seconds(1);
        ann.look("steal-list-hot-place");
    }
}

TEST_F(StealList, KeepsItsCandidatesUntilAnAttemptAndFollowsRowsAndLookUps) {
    Player ann(world);
    ann.start();
    openStealList(ann);
    ann.tap("mc_opensafeuserlist4");
    EXPECT_EQ(std::to_string(target(ann)), ann.text("mc_opensafeuserlist4.txt_uid"));

    // The player's own number is turned down without a request.
    lookUp(ann, ann.uid());
    EXPECT_EQ(ann.network().count(Request::JewelStealUserSearch), 0);
    ann.element("txt_usersearchinput").setText("");
    ann.tap("txt_usersearchinput");
    ann.type("x-3.");
    EXPECT_EQ(ann.text("txt_usersearchinput"), "3");
    lookUp(ann, 3);
    EXPECT_EQ(ann.text("mc_opensafeusersearview.txt_uid"), "3");
    // The look-up takes the selection over from row 4: mc_select is 1 on an unselected row and 2
    // on the selected one.
    EXPECT_EQ(ann.state("mc_opensafeuserlist4.mc_select"), 1);
    lookUp(ann, 999);
    EXPECT_TRUE(ann.sees("User not found."));
    EXPECT_EQ(target(ann), 3);

    ann.tap("btn_x5");
    openStealList(ann);
    // Reopening selects the first row again but reuses the loaded candidates; only the way back
    // from an attempt loads new ones.
    EXPECT_EQ(ann.state("mc_opensafeuserlist1.mc_select"), 2);
    EXPECT_EQ(ann.network().count(Request::JewelStealUserLoad), 1);
    beginAttempt(ann);
    ann.back();
    EXPECT_EQ(ann.network().count(Request::JewelStealUserLoad), 2);
}

TEST_F(StealList, AsksOneCashDuringTheCooldown) {
    Player ann(world, {.cash = 1});
    ann.start();
    openStealList(ann);
    beginAttempt(ann);
    ann.back();
    ann.waitFor("btn_opensaferightnow");
    ann.tap("btn_opensafego");
    EXPECT_EQ(screenOf(ann), ScreenId::StealList);

    ann.tap("btn_opensaferightnow");
    ann.tapWhenReady("btn_x6");
    // The first use took the only cash, so this one ends in an offer that btn_no2 declines, and
    // the balance stays at 0.
    ann.tapWhenReady("btn_opensaferightnow");
    ann.tapWhenReady("btn_no2");
    EXPECT_EQ(ann.record().cash(), 0);

    // The cooldown lasts 180 seconds: 170 gone leave 10 on the button, and 10 more free it.
    world.skipSeconds(170);
    EXPECT_EQ(ann.text("btn_opensafego.txt_time"), "10");
    world.skipSeconds(10);
    EXPECT_EQ(ann.state("btn_opensafego"), 1);
    EXPECT_FALSE(ann.shown("btn_opensaferightnow"));
}

TEST_F(StealList, KnowsNoCooldownWhileThePassRuns) {
    Player ann(world, {.fields = {{"quorvelGameOnedayPssTimeInfo", "0," + world.endTime(60)}}});
    ann.start();
    openStealList(ann);
    beginAttempt(ann);
    ann.back();
    ann.waitFor("mc_onedaypasstime2");
    EXPECT_EQ(ann.state("btn_opensafego"), 3);
    EXPECT_FALSE(coolingDown(ann));
    world.skipSeconds(60);
    // State 1, not the cooldown's 2, shows that an attempt made under the pass leaves no cooldown
    // behind when the pass ends.
    EXPECT_EQ(ann.state("btn_opensafego"), 1);
    EXPECT_FALSE(ann.shown("mc_onedaypasstime2"));
}

TEST_F(StealList, RefusesATargetRobbedTodayUntilTheNextDay) {
    Player bob(world);
    Player ann(world);
    ann.start();
    openStealList(ann);
    lookUp(ann, bob.uid());
    crack(ann);
    // 600 seconds outlast the 180 of the cooldown within the same day, so only the daily rule can
    // refuse; the second restart moves on by a full day.
    for (const auto& [secondsAway, screen] : {std::pair{600, ScreenId::StealList}, {86400, ScreenId::Password}}) {
        ann.restart(secondsAway);
        while (ann.root().popups.isOpen()) {
            ann.seconds(1);
            ann.back();
        }
        openStealList(ann);
        lookUp(ann, bob.uid());
        ann.tap("btn_opensafego");
        EXPECT_EQ(screenOf(ann), screen);
        EXPECT_EQ(ann.sees("once a day"), screen == ScreenId::StealList);
    }
}

TEST_F(StealList, CountsAnItemBoughtFromItsOffers) {
    Player ann(world, {.gold = 1000});
    ann.start();
    openStealList(ann);
    for (const char* control : {"mc_item2", "btn_yes4", "btn_yes5"}) {
        ann.tapWhenReady(control);
    }
    EXPECT_EQ(ann.text("mc_item2.txt_holdnum"), "10");
}

TEST_F(StealList, StartsNothingWithoutCandidates) {
    Player ann(world, {.cash = 1});
    ann.start();
    ann.network().answerWith(Request::JewelStealUserLoad, R"({"result": "ok", "info": []})");
    openStealList(ann);
    ann.tap("mc_opensafeuserlist1");
    ann.tap("btn_opensafego");
    // Without a candidate no attempt can start the cooldown, so it is started directly to bring up
    // btn_opensaferightnow.
    ann.root().countdowns.openSafeProgressUse();
    ann.back();
    openStealList(ann);
    ann.tap("btn_opensaferightnow");
    EXPECT_EQ(screenOf(ann), ScreenId::StealList);
    EXPECT_EQ(ann.network().count(Request::CashMinus), 0);
}

TEST_F(StealList, LetsNoLateLookUpChangeTheTargetOfAnAttempt) {
    Player bob(world);
    Player ann(world);
    ann.start();
    openStealList(ann);
    const game::UserNum chosen = target(ann);
    ann.network().holdAnswers(Request::JewelStealUserSearch);
    // The number has to differ from the chosen one, or a late answer that got through would not
    // show.
    lookUp(ann, chosen == 1 ? 2 : 1);
    beginAttempt(ann);
    ann.network().release();
    ann.settle();
    EXPECT_EQ(target(ann), chosen);
}

TEST_F(StealList, LeadsBackToTheHotPlaceAlsoWhenItsPlayerIsNotFound) {
    Player bob(world);
    Player ann(world);
    ann.start();
    ann.network().refuse(Request::JewelStealUserSearch);
    comeFromHotPlace(ann, bob);
    ann.waitFor("mc_nolist");
    ann.look("steal-list-refused");
    ann.tap("btn_x5");
    EXPECT_EQ(screenOf(ann), ScreenId::HotPlace);
    EXPECT_EQ(ann.root().flags.isVaultGoNum, game::StealRoute::StealList);
}

} // namespace
