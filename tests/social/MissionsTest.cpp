/*
 * Tests the mission board, where the owner or a visitor delivers jewels for five orders and the
 * owner takes a bonus once the set is complete. Sets are posted straight on the server before the
 * board is opened, and completeSlots can finish slots there too, so a test can start at the state
 * it needs. The tests then act through the screen and compare jewels, Gold and experience with the
 * player's record. Many of them lose, hold or refuse answers, to show that a delivery or bonus is
 * paid once and that the player can always go on or leave.
 */
#include "social/Market.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using market::enterBuilding;
using market::longestNickname;
using market::postMissions;
using support::Player;
using support::Request;
using support::TestNetwork;
using support::World;
using testing::ElementsAre;

// Place of a counter in achievementProgressInfoArray. It rises for deliveries to others, not for
// those to the own board.
constexpr int helpsGiven = 10;

/// As if the player had delivered the owner's first slots, though nothing is taken or paid.
void completeSlots(Player& player, Player& owner, int slots) {
    // The set is loaded first because a delivery names its order by the sn that the server gave
    // it, not by the slot number.
    const platform::Json set = owner.post(Request::MissionLoad)["List"];
    for (int slot = 1; slot <= slots; ++slot) {
        player.post(Request::MissionDone, {{"uid", std::to_string(owner.uid())},
                                           {"sn", set["slot" + std::to_string(slot)]["sn"].text().value()},
                                           {"tid", std::to_string(player.uid())}});
    }
}

// Needs the player on the main map. The advice marks the board as ready for taps.
void openOwnMissions(Player& player) {
    enterBuilding(player, "btn_menu9", game::ScreenId::Missions);
    player.waitFor("mc_advice");
}

// The owner is posted on the server, so the owner need not be started. The helper must be on the
// main map, and the owner must come first on the third board, as in a world without residents.
void visitMissions(Player& helper, Player& owner) {
    owner.post(Request::HotplaceRegister, {{"ty", "3"}});
    enterBuilding(helper, "btn_menu14", game::ScreenId::HotPlace);
    helper.waitFor("mc_hotplace1");
    helper.tap("btn_menu3");
    helper.tap("mc_hotplace3.mc_info1");
    helper.waitFor("mc_userid");
}

// Also returns after a refused delivery, since the advice comes back then too. It does not wait
// well for an order that is short of jewels, because that sends nothing.
void deliver(Player& player, int slot) {
    player.tap("btn_blank" + std::to_string(slot));
    player.tap("btn_ok");
    player.waitFor("mc_advice");
    player.settle();
}

void takeBonus(Player& player) {
    player.tap("mc_missionok");
    player.seconds(2);
}

/// A level that these tests' experience does not leave, so that no popup comes between.
class Missions : public testing::Test {
protected:
    World world;
    // 26 copper covers five orders of 5 and leaves 1. The 4 of kind 2 are one short of a single
    // order.
    Player ann{world, {.nickname = "Ann", .level = 5, .jewels = {26, 4}}};
};

TEST_F(Missions, FiveDeliveriesEarnTheBonusAndAFreshSet) {
    postMissions(ann);
    ann.start();
    const int expBefore = ann.record().exp();
    openOwnMissions(ann);
    // Read and dropped, so that the list checked after the first delivery holds nothing from the
    // way there.
    ann.sounds();

    deliver(ann, 1);
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_40", "efs_1", "efs_41"));
    EXPECT_FALSE(ann.shown("btn_blank1"));
    // A slot the owner delivered is closed but names no helper, and the bonus stays hidden until
    // the fifth slot is done.
    EXPECT_FALSE(ann.shown("mc_helpuser1"));
    EXPECT_FALSE(ann.shown("mc_missionok"));
    for (int slot = 2; slot <= 5; ++slot) {
        deliver(ann, slot);
    }
    // Five deliveries take 5 jewels and bring 20 Gold each: 26 - 25 = 1 and 5 * 20 = 100.
    EXPECT_EQ(ann.record().jewels(1), 1);
    EXPECT_EQ(ann.record().gold(), 100);
    EXPECT_EQ(ann.record().entry("achievementProgressInfoArray", helpsGiven), "0");

    ann.tap("mc_missionok");
    EXPECT_EQ(ann.text("mc_allcleareffect.txt_vewexp"), "+350");
    EXPECT_EQ(ann.text("mc_allcleareffect.txt_vewgold"), "+1000");
    ann.frames(3);
    // This taps the bonus a second time, three frames after the first tap. It must still be paid
    // once: 100 + 1000 = 1100 Gold, and 5 * 35 + 350 experience.
    takeBonus(ann);
    EXPECT_EQ(ann.record().gold(), 1100);
    EXPECT_EQ(ann.record().exp() - expBefore, 175 + 350);
    EXPECT_EQ(ann.text("txt_jewelnum5"), "x5");

    ann.tap("btn_x9");
    EXPECT_TRUE(ann.shown("btn_menu9"));
}

TEST_F(Missions, OneJewelShortDeliversNothing) {
    postMissions(ann, {2, 1, 1, 1, 1});
    ann.start();
    openOwnMissions(ann);
    ann.tap("btn_blank1");
    EXPECT_EQ(ann.text("btn_ok.txt_num"), "4/5");
    ann.tap("btn_ok");
    ann.seconds(1);
    EXPECT_EQ(ann.network().count(Request::MissionDone), 0);
}

TEST_F(Missions, ADeliveryHoldsThePlayerAndIsPaidOnceThoughItsAnswerIsLost) {
    postMissions(ann);
    ann.start();
    openOwnMissions(ann);
    // The server carries out the delivery but its answer is lost, so it has to be asked again. The
    // held answers keep the delivery open meanwhile.
    ann.network().loseAnswers(Request::MissionDone);
    ann.network().holdAnswers(Request::MissionDone);
    ann.tap("btn_blank1");
    ann.tap("btn_ok");
    ann.seconds(1);
    // While the delivery is open, another order, the close button and the back key must have no
    // effect.
    ann.tap("btn_blank2");
    ann.tap("btn_x9");
    ann.back();
    EXPECT_FALSE(ann.shown("btn_ok"));

    ann.network().release();
    ann.waitFor("mc_jewel1");
    ann.settle();
    // One payment in spite of the repetition: 26 - 5 = 21 jewels and 20 Gold.
    EXPECT_EQ(ann.record().jewels(1), 21);
    EXPECT_EQ(ann.record().gold(), 20);
}

TEST_F(Missions, OfTwoPlayersDeliveringOneSlotTheSecondLosesNothingAndCarriesOn) {
    Player bob(world, {.nickname = "Bob", .level = 5, .jewels = {5}});
    postMissions(ann);
    ann.start();
    bob.start();
    openOwnMissions(ann);
    visitMissions(bob, ann);
    EXPECT_EQ(bob.text("mc_userid.txt_id"), "Ann's MISSION!");

    // Both choose slot 3 while it is still open, so Ann's board knows nothing of Bob's delivery
    // when she confirms hers.
    ann.tap("btn_blank3");
    bob.tap("btn_blank3");
    bob.tap("btn_ok");
    // One frame lets Bob's delivery go out ahead of Ann's.
    world.frames(1);
    ann.tap("btn_ok");
    ann.waitUntil([&] { return ann.sees("Someone else did it first~"); });
    ann.waitFor("mc_helpuser3");
    EXPECT_EQ(ann.text("mc_helpuser3.txt_nick"), "Bob");
    // The loser of the race keeps the jewels, gets no Gold and sees the winner's name in the slot.
    // Bob gave his only 5 copper for 20 Gold.
    EXPECT_EQ(ann.record().jewels(1), 26);
    EXPECT_EQ(ann.record().gold(), 0);
    EXPECT_EQ(bob.record().jewels(1), 0);
    EXPECT_EQ(bob.record().gold(), 20);
    EXPECT_EQ(bob.record().entry("achievementProgressInfoArray", helpsGiven), "1");

    deliver(ann, 1);
    EXPECT_EQ(ann.record().gold(), 20);
}

TEST_F(Missions, TheTenthHelpOfADayIsTheLast) {
    // Nine helps are already counted for the day. Ten jewels would cover two deliveries, so it is
    // the limit that stops the second one, and it does so before a request is sent.
    Player bob(world, {.level = 5, .jewels = {10}, .store = {{"quorvelGameMissionHelpNum", 9}}});
    postMissions(ann);
    bob.start();
    visitMissions(bob, ann);
    deliver(bob, 1);
    bob.tap("btn_blank2");
    bob.tap("btn_ok");
    bob.frames(10);
    EXPECT_TRUE(bob.sees("You can help up to 10 times a day!"));
    bob.seconds(1);
    EXPECT_EQ(bob.network().count(Request::MissionDone), 1);
    bob.back();
    EXPECT_TRUE(bob.shown("mc_hotplace3"));
}

TEST_F(Missions, AnotherPlayersFinishedSetOffersNoBonus) {
    Player bob(world);
    postMissions(ann);
    completeSlots(ann, ann, 5);
    bob.start();
    visitMissions(bob, ann);
    EXPECT_FALSE(bob.shown("mc_missionok"));
}

// The bonus is paid although the finished set could not be deleted. When the board is opened
// again, the old set must give way to a fresh one without another bonus, so the Gold stays at
// 1000.
TEST_F(Missions, ASetWhoseDeletionFailedPaysNoSecondBonus) {
    postMissions(ann);
    completeSlots(ann, ann, 5);
    ann.start();
    openOwnMissions(ann);
    ann.network().refuse(Request::MissionDelete, "", TestNetwork::always);
    takeBonus(ann);
    EXPECT_TRUE(ann.shown("mc_failed"));
    ann.back();
    EXPECT_TRUE(ann.shown("btn_menu9"));

    ann.network().mend();
    ann.restart();
    openOwnMissions(ann);
    EXPECT_FALSE(ann.shown("mc_missionok"));
    EXPECT_TRUE(ann.shown("btn_blank1"));
    EXPECT_EQ(ann.record().gold(), 1000);
}

TEST_F(Missions, TheBonusLeavesTheBoardWithItsOrders) {
    postMissions(ann);
    completeSlots(ann, ann, 5);
    ann.start();
    openOwnMissions(ann);
    // Holding the deletion stretches the time between the bonus and the fresh set, so that both
    // moments can be looked at.
    ann.network().holdAnswers(Request::MissionDelete);
    ann.tap("mc_missionok");
    ann.frames(12);
    EXPECT_TRUE(ann.sees("ALL CLEAR!"));
    ann.waitFor("mc_waiting");
    EXPECT_FALSE(ann.sees("ALL CLEAR!")) << "while the fresh set is made";

    // The load that follows the deletion fails, so no board comes back, and nothing of the bonus
    // may be left beside the failure.
    ann.network().refuse(Request::MissionLoad);
    ann.network().release();
    ann.waitFor("mc_failed");
    EXPECT_FALSE(ann.sees("ALL CLEAR!"));
    EXPECT_FALSE(ann.sees("+1000"));
}

TEST_F(Missions, AMissingSetIsMadeThoughARegistrationIsLost) {
    ann.start();
    ann.network().loseRequests(Request::MissionRegister);
    openOwnMissions(ann);
    // Twice the five orders of a set, as the first registrations never reached the server.
    EXPECT_EQ(ann.network().count(Request::MissionRegister), 10);
}

// Deleting on a wrong guess would cost the player a good set. An error or an empty List must
// therefore end in a failure, and only the empty result may lead to deletion.
TEST_F(Missions, OnlyAnAnswerThatMeansNoSetDeletesTheOwnOne) {
    postMissions(ann);
    ann.start();
    for (const auto& [answer, deletes] : {std::pair{R"({"result":"error","message":""})", false},
                                          {R"({"result":"ok","List":{}})", false},
                                          {R"({"result":"","message":""})", true}}) {
        SCOPED_TRACE(answer);
        ann.network().answerWith(Request::MissionLoad, answer);
        enterBuilding(ann, "btn_menu9", game::ScreenId::Missions);
        ann.waitFor(deletes ? "mc_advice" : "mc_failed");
        // The count runs on through the loop, so the one answer that deletes has to stay last.
        EXPECT_EQ(ann.network().count(Request::MissionDelete), deletes ? 1 : 0);
        ann.tap("btn_x9");
    }
}

TEST_F(Missions, ARefusedDeliveryCanBeMadeAgain) {
    postMissions(ann);
    ann.start();
    openOwnMissions(ann);
    ann.network().refuse(Request::MissionDone);
    deliver(ann, 1);
    EXPECT_EQ(ann.record().jewels(1), 26);
    deliver(ann, 1);
    EXPECT_EQ(ann.record().jewels(1), 21);
}

TEST(MissionsAlone, HelpAResidentFoundOnTheBoard) {
    World town({.residents = backend::usualResidentCount});
    // 20 of each of the 17 kinds, so that whatever the resident orders can be delivered.
    Player ann(town, {.level = 5, .jewels = std::vector<int>(17, 20)});
    ann.start();
    enterBuilding(ann, "btn_menu14", game::ScreenId::HotPlace);
    ann.waitFor("mc_hotplace1");
    ann.tap("btn_menu3");
    ann.tap("mc_hotplace3.mc_info1");
    ann.waitFor("mc_userid");
    int slot = 1;
    while (!ann.shown("btn_blank" + std::to_string(slot))) {
        // Counts on to the next slot and ends the test at 6, when none of the five was open.
        ASSERT_LE(++slot, 5) << "the resident has no open mission";
    }
    // A copy taken before the delivery, because the sums below need the order as it was.
    const game::MissionSlot mission = ann.root().visit.missions[slot];
    deliver(ann, slot);
    EXPECT_FALSE(ann.shown("btn_blank" + std::to_string(slot)));
    EXPECT_EQ(ann.root().store.quorvelGameMissionHelpNum, 1);
    EXPECT_EQ(ann.record().gold(), mission.gold);
    EXPECT_EQ(ann.record().jewels(mission.typ), 20 - mission.cnt);
    EXPECT_EQ(ann.record().entry("achievementProgressInfoArray", helpsGiven), "1");
}

TEST(MissionBoard, IsLegibleInBothLanguages) {
    for (const char* language : support::languages) {
        World world;
        Player owner(world, {.nickname = longestNickname, .language = language, .level = 9, .jewels = {20}});
        Player helper(world, {.nickname = longestNickname, .language = language});
        postMissions(owner, {14, 5, 1, 9, 17});
        completeSlots(owner, owner, 1);
        // Slot 1 is already the owner's, so this adds the helper to slot 2 and the picture shows
        // one slot of each.
        completeSlots(helper, owner, 2);
        helper.start();
        visitMissions(helper, owner);
        helper.look("missions-other");
        // The order is for kind 17, of which the helper has none.
        helper.tap("btn_blank5");
        helper.frames(10);
        helper.look("missions-short");

        owner.record();
        owner.start();
        openOwnMissions(owner);
        owner.look("missions");
        owner.tap("btn_blank3");
        owner.frames(10);
        owner.look("missions-chosen");
        owner.tap("btn_ok");
        owner.frames(7);
        owner.look("missions-delivering");
        owner.waitFor("mc_advice");
        // Fills the slots that are still open. The owner then leaves and enters again, as the
        // board shown was loaded before that.
        completeSlots(helper, owner, 5);
        owner.back();
        openOwnMissions(owner);
        owner.look("missions-cleared");
        owner.network().refuse(Request::MissionLoad);
        owner.tap("mc_missionok");
        owner.frames(11);
        owner.look("missions-bonus");
        owner.waitFor("mc_failed");
        owner.look("missions-failed");
    }
}

} // namespace
