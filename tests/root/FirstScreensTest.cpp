/*
 * Takes new and returning players through the intro, the password keypad, the nickname page, the
 * title and the popups that end the app. The fixture puts an empty device and an account holder
 * into one World; tests that run in each language make further players in that same World.
 * Refused, held and lost answers are arranged on a player's network before the step that sends the
 * request. Results are read from the stage, the list of sent requests, the server's record and the
 * game's own copy of it.
 */
#include "backend/Nicknames.h"
#include "root/GameRoot.h"
#include "root/Tips.h"
#include "support/Player.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using support::Request;
using testing::ElementsAre;
using testing::IsEmpty;

// Sixteen syllables, which take 48 bytes in UTF-8, so a limit counted in bytes would cut this name
// short.
constexpr const char* longestNickname = "가나다라마바사아자차카타파하호후";

/// From the intro to the nickname page, with the password 07.
void reachNicknamePage(support::Player& player) {
    for (const char* control : {"btn_next", "mc_key0", "mc_key7", "btn_ok"}) {
        player.tapWhenReady(control);
    }
    player.waitFor("txt_createname2");
}

struct FirstScreens : testing::Test {
    // Declared first because members are built in this order and both players are constructed with
    // the World; it is also destroyed after them.
    support::World world;
    support::Player newcomer{world, support::EmptyDevice{}};
    support::Player ann{world, {.gold = 500}};
};

TEST_F(FirstScreens, LeadANewPlayerToTheMainMapAndASecondLaunchStraightToTheTitle) {
    for (const char* language : support::languages) {
        support::Player player(world, support::EmptyDevice{language});
        player.launch();
        player.seconds(8);
        // Back must not lead out of the intro: the text is still checked after it, and btn_next
        // still has to take a tap.
        player.back();
        EXPECT_EQ(player.label("mc_introtext"), language);
        player.look("intro");

        for (const char* control : {"btn_next", "mc_key0", "mc_key7"}) {
            player.tapWhenReady(control);
        }
        player.frames(5);
        player.look("account-password");
        player.tap("btn_ok");
        player.waitFor("btn_ok2");
        // Input past the limit is cut off rather than refused; the record later holds the sixteen
        // syllables without "too long".
        player.type(std::string(longestNickname) + "too long");
        player.look("account-nickname");
        player.tap("btn_ok2");
        // The same button serves twice. The first tap sends the nickname and hides it; it returns
        // in state 2, with the text field out of reach, and then leads on to the title.
        player.waitFor("btn_ok2");
        EXPECT_EQ(player.state("btn_ok2"), 2);
        EXPECT_FALSE(player.reachable("txt_createname2"));
        player.look("account-created");

        player.tap("btn_ok2");
        player.tapWhenReady("btn_start");
        player.waitFor("mc_mainui.txt_gold");
        EXPECT_EQ(player.record().text("nick"), longestNickname);
        // The password is kept as text, so its leading zero survives.
        EXPECT_EQ(player.record().text("quorvelGameVaultPN"), "07");

        player.restart();
        EXPECT_EQ(player.root().record.quorvelGameNickName, longestNickname);
    }
}

TEST_F(FirstScreens, TheKeypadOffersOkOnlyForTwoDigits) {
    newcomer.launch();
    newcomer.tapWhenReady("btn_next");
    newcomer.tapWhenReady("mc_key1");
    newcomer.tap("mc_key1");
    // Two taps have been made by now, but the second one added no digit, so OK is still missing.
    EXPECT_FALSE(newcomer.shown("btn_ok")) << "a key that is still moving takes no touch";
    newcomer.tap("mc_key2");
    newcomer.tap("mc_key3");
    EXPECT_TRUE(newcomer.shown("btn_ok"));
    EXPECT_EQ(newcomer.state("mc_password.mc_t4"), 3);

    // This key wipes the entry, and OK goes with it; the second that passes leaves time for both
    // to vanish.
    newcomer.tap("mc_key99");
    newcomer.seconds(1);
    EXPECT_FALSE(newcomer.shown("btn_ok"));
    EXPECT_FALSE(newcomer.shown("mc_password"));
}

TEST_F(FirstScreens, AnEmptyOrReservedNicknameIsNotSentAndARefusedOneMayBeTriedAgain) {
    newcomer.launch();
    reachNicknamePage(newcomer);
    newcomer.tap("btn_ok2");
    // The reserved name is turned down on the device: the field is emptied, a message appears and
    // no request leaves.
    newcomer.type("Quorvel Mine!");
    newcomer.tap("btn_ok2");
    EXPECT_TRUE(newcomer.sees("cannot be created"));
    EXPECT_EQ(newcomer.text("txt_createname2"), "");
    EXPECT_THAT(newcomer.network().sent(), IsEmpty());

    // This refuses a single request, so the second attempt with the same nickname goes through.
    newcomer.network().refuse(Request::IDMake);
    // Close to the reserved name but not the same: "miner" passes where "Mine" was turned down, so
    // this one reaches the server.
    newcomer.type("Quorvel miner!");
    newcomer.tap("btn_ok2");
    // The button is gone while the answer is outstanding, so the same nickname cannot be sent
    // twice.
    EXPECT_FALSE(newcomer.shown("btn_ok2"));
    newcomer.settle();
    EXPECT_TRUE(newcomer.sees("Please try again"));
    newcomer.look("account-refused");
    newcomer.tap("btn_ok2");
    newcomer.settle();
    EXPECT_EQ(newcomer.text("txt_msg2"), "Nice NickName!");
}

TEST_F(FirstScreens, ANicknameThatShowsNothingCountsAsEmptyAndOneThatHidesCharactersIsRefused) {
    for (const char* language : support::languages) {
        support::Player player(world, support::EmptyDevice{language});
        player.launch();
        reachNicknamePage(player);
        const std::string message = player.text("txt_msg2");
        // A space, an ideographic space and a blank Braille pattern. They draw nothing, so the tap
        // is treated like one on an empty field: text and message stay as they were.
        player.type(" \u3000\u2800");
        player.tap("btn_ok2");
        EXPECT_EQ(player.text("txt_createname2"), " \u3000\u2800");
        EXPECT_EQ(player.text("txt_msg2"), message);

        // A zero-width space is a hidden character, not a blank, so here the field is emptied and
        // the message changes.
        player.type("\u200b");
        player.tap("btn_ok2");
        EXPECT_EQ(player.text("txt_createname2"), "");
        EXPECT_NE(player.text("txt_msg2"), message);
        player.look("account-hidden-character");
        EXPECT_THAT(player.network().sent(), IsEmpty());
    }

    newcomer.launch();
    reachNicknamePage(newcomer);
    // Hangul, an emoji beyond the 16-bit range, Latin letters, a digit and single spaces together
    // make a readable nickname.
    newcomer.type("광부 \U0001F642 Bo 7");
    newcomer.tap("btn_ok2");
    newcomer.settle();
    EXPECT_EQ(newcomer.text("txt_msg2"), "Nice NickName!");
}

TEST_F(FirstScreens, TheAccountScreenJudgesEachNicknameAsTheServerDoes) {
    // Refusing every attempt keeps the page open after a readable nickname, so one player can try
    // the whole table.
    newcomer.network().refuse(Request::IDMake, "", support::TestNetwork::always);
    newcomer.launch();
    reachNicknamePage(newcomer);
    for (const auto& [nickname, verdict, what] : nicknames::judged) {
        // A blank nickname is left standing in the field, so it has to be cleared before the next
        // one is typed.
        newcomer.element("txt_createname2").setText("");
        newcomer.type(nickname);
        // Read before the tap, because a blank nickname is recognised by the message not changing.
        const std::string message = newcomer.text("txt_msg2");
        newcomer.tap("btn_ok2");
        newcomer.settle();
        // The list keeps growing over the rounds, so only its last entry can belong to this
        // nickname. For one that is turned down, the list is either empty or still ends with an
        // earlier name.
        const std::vector<support::Sent> sent = newcomer.network().sent(Request::IDMake);
        if (verdict == nicknames::Readable) {
            ASSERT_FALSE(sent.empty()) << what;
            EXPECT_EQ(sent.back()["ni"], nickname) << what;
            EXPECT_TRUE(newcomer.sees("Please try again")) << what;
        } else {
            EXPECT_TRUE(sent.empty() || sent.back()["ni"] != nickname) << what << " is sent";
        }
        if (verdict == nicknames::Blank) {
            EXPECT_EQ(newcomer.text("txt_createname2"), nickname) << what;
            EXPECT_EQ(newcomer.text("txt_msg2"), message) << what;
        } else if (verdict != nicknames::Readable) {
            EXPECT_EQ(newcomer.text("txt_createname2"), "") << what;
            EXPECT_TRUE(newcomer.sees("cannot be created")) << what;
        }
    }
}

TEST_F(FirstScreens, TheTitleWaitsForTheRecordAndTakesStartOnce) {
    // The load request leaves but its answer is held, which keeps the title in its loading state
    // for as long as the test needs.
    ann.network().holdAnswers(Request::DataLoad);
    ann.launch();
    ann.seconds(2);
    EXPECT_FALSE(ann.shown("btn_start"));
    ann.look("title-loading");

    ann.network().release();
    ann.waitFor("btn_start");
    EXPECT_FALSE(ann.shown("btn_event"));
    // The point is taken while the button is there, so the second tap can land on the same spot
    // whatever the first one did to the button.
    const platform::Point start = ann.centre("btn_start");
    ann.tap(start);
    ann.frames(1);
    ann.tap(start);
    // The exact list also shows that the second tap set off no sound of its own.
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_3_1", "efs_1"));
    ann.waitWhileShown("titleMC");
    EXPECT_EQ(ann.text("mc_mainui.txt_gold"), "500");
}

TEST_F(FirstScreens, EveryTipFitsTheTitle) {
    for (const char* language : support::languages) {
        support::Player player(world, support::Account{.language = language});
        player.launch();
        player.waitFor("btn_start");
        EXPECT_NE(player.text("txt_titlegametip"), "");
        std::set<std::string_view> tips;
        // With 16 tips drawn evenly, one given tip is missed by 300 draws with a chance of
        // (15/16)^300, about 4 in a billion, so the count of 16 below is in practice dependable.
        for (int draw = 0; draw < 300; ++draw) {
            tips.insert(game::randomTip(player.root()));
        }
        EXPECT_EQ(tips.size(), 16U);
        // The longest tip stands for the rest in the picture. Length is counted in bytes here, and
        // a Hangul syllable takes three.
        player.element("txt_titlegametip").setText(std::ranges::max(tips, {}, &std::string_view::size));
        player.look("title");
    }
}

TEST_F(FirstScreens, ARefusedLoadKeepsTheAccountUntilANewOneIsMade) {
    for (const char* language : support::languages) {
        support::Player player(world, {.language = language, .gold = 500});
        // One refusal only, so btn_retry gets the record and the title offers its start button.
        player.network().refuse(Request::DataLoad);
        player.launch();
        player.waitFor("btn_retry");
        player.look("title-refused");
        player.tap("btn_retry");
        player.waitFor("btn_start");

        // Stops with the nickname typed but not sent, which is the last moment at which the old
        // account can still be kept.
        const auto nameANewAccount = [&] {
            player.network().refuse(Request::DataLoad);
            player.launch();
            player.tapWhenReady("btn_newaccount");
            reachNicknamePage(player);
            player.type("Afresh");
        };
        nameANewAccount();
        // Leaving before btn_ok2 is tapped must bring back the old account with its 500 gold.
        player.restart();
        EXPECT_EQ(player.root().record.quorvelGameGoldNum, 500);

        nameANewAccount();
        // The first tap sends the nickname, the second leaves the finished page for the title.
        player.tapWhenReady("btn_ok2");
        player.tapWhenReady("btn_ok2");
        player.waitFor("btn_start");
        EXPECT_EQ(player.root().record.quorvelGameNickName, "Afresh");
    }
}

TEST_F(FirstScreens, OnlyNoClosesTheQuitQuestionAndYesEndsTheApp) {
    for (const char* language : support::languages) {
        support::Player player(world, support::Account{.language = language});
        player.launch();
        player.waitFor("btn_start");
        // Reading the sounds also discards them, so the check at the end covers only what the quit
        // question plays.
        player.sounds();
        player.back();
        // The question is not there at once after Back, hence the wait; the second Back must then
        // leave it open.
        EXPECT_FALSE(player.shown("btn_yes"));
        player.waitFor("btn_yes");
        player.back();
        EXPECT_EQ(player.text("txt_exp"), "게임을 종료하시겠어요?");
        EXPECT_FALSE(player.reachable("btn_start"));
        player.look("quit");

        player.tap("btn_no");
        EXPECT_TRUE(player.reachable("btn_start"));
        player.back();
        player.tap("btn_yes");
        EXPECT_THAT(player.sounds(), IsEmpty());
        EXPECT_FALSE(player.running());
    }
}

TEST_F(FirstScreens, WithoutAServerTheConnectionErrorFollowsThreeResendsAndEndsTheApp) {
    const auto expectTheEnd = [](support::Player& player, Request request) {
        player.waitFor("btn_yes10");
        // The first request and its three resends make 4.
        EXPECT_EQ(player.network().count(request), 4);
        player.back();
        player.look("connection-error");
        player.press("btn_yes10");
        EXPECT_FALSE(player.running());
    };
    // The loss is tried on both paths: loading an existing account at launch, and creating a new
    // one from the nickname page.
    support::Player returning(world, support::Account{.language = "ko"});
    returning.network().loseRequests(Request::DataLoad, support::TestNetwork::always);
    returning.launch();
    expectTheEnd(returning, Request::DataLoad);

    newcomer.network().loseRequests(Request::IDMake, support::TestNetwork::always);
    newcomer.launch();
    reachNicknamePage(newcomer);
    newcomer.type("Bo");
    newcomer.tap("btn_ok2");
    expectTheEnd(newcomer, Request::IDMake);
}

} // namespace
