/*
 * Plays the password game with Ann as the thief and Bob as the target, and checks how each ending
 * is judged: right, wrong, out of time, answered late, or never begun. begin() stores Bob's
 * password on the server, launches a new Ann and opens the attempt; the tests then guess or buy
 * hints while txt_time counts down. The tests near the end of the clock depend on order, since the
 * same guess wins or loses by when it is made.
 */
#include "vault/Thief.h"

namespace {

using namespace support;
using game::Achievement;
using game::ScreenId;

class PasswordGame : public testing::Test {
protected:
    /// Bob is the only candidate.
    void begin(const std::string& password, const Account& thief = {}) {
        // Posted before Ann is launched, so that the password is in place when she loads her
        // target.
        bob.post(Request::ItemSave, {{"quorvelGameVaultPN", password},
                                     {"quorvelGameVaultLevelNum", ""},
                                     {"quorvelGameCraftInfo", ""},
                                     {"quorvelGameMineItemHoldInfo", ""},
                                     {"quorvelGameVaultItemHoldInfo", ""},
                                     {"costumeCapHoldInfoArray", ""},
                                     {"costumeGlassesHoldInfoArray", ""}});
        // Replaces any earlier Ann, which lets one test call begin() several times with different
        // accounts.
        ann.emplace(world, thief);
        ann->start();
        openStealList(*ann);
        // Bob is recognised by his nickname; if the first row is someone else, the second is
        // chosen.
        if (ann->text("mc_opensafeuserlist1.txt_nick") != longestNickname) {
            ann->tap("mc_opensafeuserlist2");
        }
        beginAttempt(*ann);
    }
    void waitForLastSecond() {
        // Stops while a last second remains, so that a guess made straight away is still in time.
        ann->waitUntil([&] { return ann->text("txt_time") == "1"; });
    }
    void expectOneFailure() {
        waitForScreen(*ann, ScreenId::StealList);
        // Gives a failure counted twice the time to show up before exactly one is expected.
        ann->seconds(2);
        EXPECT_TRUE(coolingDown(*ann));
        EXPECT_EQ(progress(*ann, Achievement::StealsFailed), 1);
        EXPECT_EQ(progress(*ann, Achievement::StealsSucceeded), 0);
    }

    // Declared before the players built from it, so it is constructed first and destroyed last.
    World world;
    Player bob{world, {.nickname = longestNickname}};
    std::optional<Player> ann;
};

TEST_F(PasswordGame, ShowsEveryMoment) {
    for (const char* language : languages) {
        begin("0547", {.language = language, .vaultItems = {120, 10, 3}});
        ann->look("password");
        for (const char* marker : {"mc_mineitemview1_3_1", "mc_mineitemview2_3_2", "mc_mineitemview2_3_3"}) {
            ann->tap(marker);
        }
        guess(*ann, "0612");
        ann->frames(24);
        ann->look("password-wrong");
        ann->waitUntil([&] { return ann->text("txt_time") == "7"; });
        // Entered apart from btn_open, so that the picture is taken while the digits are still
        // standing.
        enterDigits(*ann, "0547");
        ann->look("password-alarm");
        ann->tap("btn_open");
        ann->frames(26);
        ann->look("password-right");
    }
}

TEST_F(PasswordGame, TakesGuessAfterGuessUntilTheRightOne) {
    begin("007");
    EXPECT_EQ(ann->track(), "bgs_3");
    EXPECT_EQ(ann->text("txt_time"), "20");
    guess(*ann, "12");
    // Two digits do not fill a password of three, so "12" is not sent. The 3 completes it and the
    // 4 is dropped, which makes the first request "123".
    guess(*ann, "34");
    ann->seconds(1);
    EXPECT_TRUE(heard(*ann, "efs_35"));
    guess(*ann, "007");
    waitForScreen(*ann, ScreenId::Vault);

    const std::vector<Sent> guesses = ann->network().sent(Request::JewelStealUserPwCheck);
    ASSERT_EQ(guesses.size(), 2);
    EXPECT_EQ(guesses[0]["pw"], "123");
    // The zeros in front are not sent: "007" goes out as "7".
    EXPECT_EQ(guesses[1]["pw"], "7");
    EXPECT_EQ(progress(*ann, Achievement::StealsSucceeded), 1);
    // The cooldown has not begun on reaching the vault; the loot tests find it running after the
    // thief leaves.
    EXPECT_FALSE(coolingDown(*ann));
}

TEST_F(PasswordGame, WarnsAndThenTimesOut) {
    begin("42");
    waitForLastSecond();
    EXPECT_TRUE(heard(*ann, "efs_30"));
    ann->frames(45);
    ann->look("password-time-out");
    // Back must not cut the time-out short; the screen returns to the list by itself.
    ann->back();
    EXPECT_EQ(screenOf(*ann), ScreenId::Password);
    expectOneFailure();
}

TEST_F(PasswordGame, SendsNoGuessOnceTheClockHasRunOut) {
    begin("42");
    waitForLastSecond();
    // These frames make the difference: with them the guess is too late to be sent, without them
    // the same guess opens the vault in the next test.
    ann->frames(14);
    guess(*ann, "42");
    expectOneFailure();
    EXPECT_EQ(ann->network().count(Request::JewelStealUserPwCheck), 0);
}

TEST_F(PasswordGame, LetsAGuessJudgedRightInTimePlayOut) {
    begin("42");
    waitForLastSecond();
    guess(*ann, "42");
    waitForScreen(*ann, ScreenId::Vault);
    EXPECT_TRUE(heard(*ann, "efs_32"));
    EXPECT_EQ(progress(*ann, Achievement::StealsFailed), 0);
}

TEST_F(PasswordGame, TimesOutAfterAGuessJudgedWrongInTime) {
    begin("42");
    waitForLastSecond();
    // A wrong guess is not a failure in itself, so together with the time-out only one is counted.
    guess(*ann, "41");
    expectOneFailure();
}

TEST_F(PasswordGame, GivesNoLootForALateAnswerButCountsTheTargetAsRobbed) {
    begin("42");
    // Held before the guess, so that the right answer arrives only after the clock has reached 0.
    ann->network().holdAnswers(Request::JewelStealUserPwCheck);
    guess(*ann, "42");
    ann->waitUntil([&] { return ann->text("txt_time") == "0"; });
    ann->network().release();
    expectOneFailure();
    // The server accepted the password, so Bob counts as robbed although Ann's attempt failed.
    EXPECT_TRUE(ann->root().store.robbedToday(bob.uid()));
}

TEST_F(PasswordGame, SendsTheThiefBackUnpunishedWhenTheTargetCannotBeLoaded) {
    Player cat(world);
    cat.start();
    cat.network().refuse(Request::JewelStealUserDataLoad);
    // Puts five digits in front of the character before the last digit: "ab37" becomes
    // "ab1234537". The body must have a digit after its first character.
    cat.network().rewrite(Request::JewelStealUserDataLoad,
                          [](std::string& body) { body.insert(body.find_last_of("0123456789") - 1, "12345"); });
    openStealList(cat);
    // The second round shows that a failed load leaves the list usable for another attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        cat.tapWhenReady("btn_opensafego");
        cat.settle();
        EXPECT_EQ(screenOf(cat), ScreenId::StealList);
    }
    EXPECT_FALSE(coolingDown(cat));
    EXPECT_EQ(progress(cat, Achievement::StealsFailed), 0);
}

TEST_F(PasswordGame, SellsOneHintOfEachKindForTwoDigits) {
    begin("35", {.vaultItems = {10, 10}});
    ann->tap("mc_mineitemview1_1_1");
    // The digit 3 shows as state 4, one above its value.
    EXPECT_EQ(ann->state("mc_opensafepwview.mc_t1"), 4);
    EXPECT_FALSE(ann->shown("mc_mineitemview1_1_2"));
    // This marker goes too, because the first digit is already known.
    EXPECT_FALSE(ann->shown("mc_mineitemview2_1_1"));
    ann->tap("mc_mineitemview2_1_2");
    ann->tap("mc_mineitemview2_1_2");
    EXPECT_EQ(ann->label("mc_mineitemview2_1_2"), "high");
    ann->settle();
    ann->seconds(1);
    ann->look("password-two-digits");
    // The repeated tap costs nothing: one hint was used, so 10 becomes 9.
    EXPECT_EQ(ann->text("txt_itemnum2"), "9");
    EXPECT_EQ(ann->record().entry("quorvelGameVaultItemHoldInfo", 2), "9");
}

TEST_F(PasswordGame, SellsNoMoreHintsThanAreHeldOrAllowed) {
    begin("4091", {.vaultItems = {1, 10}});
    for (const char* marker : {"mc_mineitemview2_3_1", "mc_mineitemview2_3_2", "mc_mineitemview2_3_3"}) {
        ann->tap(marker);
    }
    EXPECT_EQ(ann->label("mc_mineitemview2_3_1"), "low");
    // Ten of this kind were held, so the fourth marker is gone because of the limit for four
    // digits, not for want of hints.
    EXPECT_FALSE(ann->shown("mc_mineitemview2_3_4"));

    // The new Ann holds none of the second kind, so its markers are missing from the start; using
    // her only hint of the first kind removes the others.
    begin("4091", {.vaultItems = {1, 0}});
    EXPECT_FALSE(ann->shown("mc_mineitemview2_3_1"));
    ann->tap("mc_mineitemview1_3_3");
    EXPECT_FALSE(ann->shown("mc_mineitemview1_3_1"));
}

} // namespace
