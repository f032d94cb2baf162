/*
 * Drives the options popup and the coupon popup above it through a simulated player. The tests tap
 * named controls, then check what the player sees and hears, which requests went out, and what the
 * record in the test world holds. openOptions and sendCoupon do the walking that the tests share.
 * The two fixtures differ in their world: the one for coupons has a server that knows a set of
 * codes.
 */
#include "drive/HeadlessApp.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Request;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts the app anew, so a second call on the same player also shows what the next launch
// remembers. Reading sounds() empties the list; the read at the end drops the noises made on the
// way, so that a later check hears just the taps after this call.
void openOptions(support::Player& player) {
    player.start();
    player.tap("mc_option");
    player.waitFor("btn_sound");
    player.sounds();
}

void sendCoupon(support::Player& player, std::string_view code) {
    player.tapWhenReady("btn_coupon");
    player.waitFor("txt_coupon");
    player.type(code);
    player.tap("btn_ok13");
}

struct Options : testing::Test {
    support::World world;
    // Built from world, so it has to stay declared below it: members are initialised in the order
    // of their declaration.
    support::Player ann{world};
};

TEST_F(Options, SwitchTheSoundAtOnceAndForTheNextLaunch) {
    openOptions(ann);
    ann.tap("btn_sound");
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_1"));
    EXPECT_EQ(ann.track(), "");

    openOptions(ann);
    // State 2 marks the sound as off and state 1 as on. This reading comes from a new launch, so
    // it shows that the choice was kept.
    EXPECT_EQ(ann.state("mc_soundcheck"), 2);
    ann.look("options-silent");
    ann.tap("btn_sound");
    EXPECT_EQ(ann.state("mc_soundcheck"), 1);
    EXPECT_EQ(ann.track(), "bgs_1");
}

TEST_F(Options, SwitchTheLanguageUnlessItIsTheMarkedOne) {
    for (const auto& [language, mark] : {std::pair{"ko", 1}, {"fr", 2}, {"ja", 3}}) {
        support::Player player(world, support::Account{.language = language});
        openOptions(player);
        EXPECT_EQ(player.state("mc_languageclip"), mark);
        player.tap("btn_2");
        // Tapping the language that is already marked is silent. For "fr" the mark is 2, so btn_2
        // makes no sound, while coming from "ko" or "ja" it does.
        EXPECT_EQ(player.sounds().empty(), mark == 2);
        player.look("options");
        // Korean is chosen from language 2 in each round, even for the account that began with
        // "ko", so the reading after the restart rests on this tap and not on the account's first
        // language.
        player.tap("btn_1");
        player.look("options");
        player.restart();
        EXPECT_TRUE(player.root().store.korean());
    }
}

TEST_F(Options, OpenTheLinksCoverTheTopBarAndCloseAtAnyMoment) {
    openOptions(ann);
    ann.tap("btn_facebook");
    ann.tap("btn_youtube");
    EXPECT_THAT(ann.app().shell().openedUrls,
                ElementsAre(ann.settings.game.socialMediaLink, ann.settings.game.videoChannelLink));
    EXPECT_FALSE(ann.reachable("mc_goldbuy"));
    ann.tap("btn_x13");

    ann.tap("mc_option");
    // Back comes while the popup is still opening. The second's wait that follows gives a late end
    // of that opening the time to show itself, before the test reads which screen is current.
    ann.frames(2);
    ann.back();
    ann.seconds(1);
    EXPECT_EQ(ann.root().screens.gameMenuNum(), ScreenId::MainMap);
    ann.tap("mc_option");
    EXPECT_FALSE(ann.shown("btn_sound"));
    ann.waitFor("btn_sound");
}

/// The server's coupons: "GIFT" and one of each reward type, "TYPE0" to "TYPE7".
backend::Config couponConfig() {
    backend::Config config{.coupons = {{"GIFT", 1}}};
    for (int type = 0; type <= 7; ++type) {
        config.coupons.emplace("TYPE" + std::to_string(type), type);
    }
    return config;
}

struct Coupons : testing::Test {
    support::World world{{.config = couponConfig()}};
    support::Player ann{world};
};

TEST_F(Coupons, GrantTheRewardOfTheirType) {
    // The gains expected from one coupon, where fields left out are zero or false. For example {2,
    // 2, 0, 5000, 10} means that type 2 shows picture 2 and gives no cash, 5000 gold and 10 items.
    // Picture 0, as for type 8, means that no reward popup shows.
    struct Reward {
        int type, picture, cash, gold, items, materials;
        bool passes;
    };
    const std::vector<Reward> rewards{{0, 1, 100, 10000}, {1, 1, 100, 10000},       {2, 2, 0, 5000, 10},
                                      {4, 4, 1000},       {3, 3, 0, 0, 0, 0, true}, {5, 1, 100, 10000},
                                      {6, 1, 100, 10000}, {7, 5, 0, 0, 0, 1},       {8}};
    openOptions(ann);
    for (const Reward& reward : rewards) {
        SCOPED_TRACE(reward.type);
        const support::ServerRecord before = ann.record();
        // "TYPE8" is not among the configured coupons, so its answer has to be in place before the
        // code is sent.
        if (reward.type > 7) {
            // A type that this game does not know yet, from a newer server.
            ann.network().answerWith(Request::CouponCheck,
                                     R"({"result": "ok", "cType": ")" + std::to_string(reward.type) + "\"}");
        }
        // A pass that type 3 started is still running at the coupons after it, so each round
        // compares with the state before its own coupon. One reading of Mining serves both passes,
        // because type 3 starts them together.
        const bool hadPass = ann.root().countdowns.pass(Pass::Mining).running();
        sendCoupon(ann, "TYPE" + std::to_string(reward.type));
        ann.seconds(1);
        EXPECT_EQ(ann.shown("mc_itemclip14") ? ann.state("mc_itemclip14") : 0, reward.picture);
        for (const char* language : support::languages) {
            ann.root().store.saveIsLanguage(language);
            ann.look("coupon-reward" + std::to_string(reward.picture));
        }

        const support::ServerRecord after = ann.record();
        const auto gained = [&](std::string_view list, int number) {
            return std::stoi(after.entry(list, number)) - std::stoi(before.entry(list, number));
        };
        EXPECT_EQ(after.cash() - before.cash(), reward.cash);
        EXPECT_EQ(after.gold() - before.gold(), reward.gold);
        // The items of a reward go to two lists: type 2 adds 10 to entry 4 of the first and 10 to
        // entry 3 of the second.
        EXPECT_EQ(gained("quorvelGameMineItemHoldInfo", 4), reward.items);
        EXPECT_EQ(gained("quorvelGameVaultItemHoldInfo", 3), reward.items);
        EXPECT_EQ(gained("quorvelGameMaterialHoldInfo", 17), reward.materials);
        for (const Pass pass : {Pass::Mining, Pass::Steal}) {
            EXPECT_EQ(ann.root().countdowns.pass(pass).running(), hadPass || reward.passes);
        }
        ann.tap("btn_yes14");
    }
    // Type 2 is the one row with items, and both of its lists travel in a single request.
    EXPECT_EQ(ann.network().count(Request::ItemSave), 1);
}

TEST_F(Coupons, SayWhyTheyAreRefusedAndLetThePlayerTryAgain) {
    openOptions(ann);
    // An empty field is turned down on the device: the guide text appears and no request leaves.
    sendCoupon(ann, "");
    EXPECT_EQ(ann.text("txt_guide13"), "Please enter a coupon number!");
    EXPECT_THAT(ann.network().sent(), IsEmpty());
    ann.back();
    // Uses the code up, so that the first refusal below meets a coupon already spent.
    sendCoupon(ann, "GIFT");
    ann.tapWhenReady("btn_yes14");

    // Sends a code and returns the refusal shown for it. The confirm button is away while the
    // answer is awaited, and its return marks the moment when the error can be read. The popup is
    // closed at the end because sendCoupon begins at btn_coupon in the options.
    const auto refusalOf = [this](std::string_view code) {
        sendCoupon(ann, code);
        EXPECT_FALSE(ann.shown("btn_ok13"));
        ann.waitFor("btn_ok13");
        ann.look("coupon");
        std::string refusal = ann.text("txt_error13");
        ann.tap("btn_x13");
        return refusal;
    };
    EXPECT_EQ(refusalOf("GIFT"), "This coupon has already been used!");
    EXPECT_EQ(refusalOf(" "), "This coupon number does not exist!");
    EXPECT_EQ(refusalOf(std::string(40, 'W')), "This coupon number does not exist!") << "the field takes 32, legibly";
    // An "ok" that names no reward type is handled as a refusal. The tap on btn_1 then turns the
    // game to Korean, where one message covers both a wrong number and a used coupon.
    ann.network().answerWith(Request::CouponCheck, R"({"result": "ok"})");
    ann.tap("btn_1");
    EXPECT_EQ(refusalOf("GIFT"), "쿠폰번호 오류이거나 사용한 쿠폰입니다!");
    // The 100 comes from the first "GIFT" alone, so none of the refused attempts paid anything.
    EXPECT_EQ(ann.record().cash(), 100);
}

TEST_F(Coupons, PayOnceAndShowNothingWhenTheAnswerOutlastsThePopup) {
    openOptions(ann);
    ann.network().loseAnswers(Request::CouponCheck);
    ann.network().holdAnswers(Request::CouponCheck);
    sendCoupon(ann, "GIFT");
    // The first popup is closed while its answer is outstanding, and a second one is open when the
    // answer arrives. The late answer must still pay, and pay once, so cash is 100 and not 200. It
    // must not disturb the new popup, whose confirm button stays in view.
    ann.back();
    ann.tap("btn_coupon");
    ann.waitFor("txt_coupon");
    ann.network().release();
    ann.seconds(1);
    EXPECT_TRUE(ann.shown("btn_ok13"));
    EXPECT_EQ(ann.text("mc_mainui.txt_cash"), "100");
    EXPECT_EQ(ann.record().gold(), 10000);
}

} // namespace
