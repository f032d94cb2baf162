#include "root/GameRoot.h"
#include "social/Market.h"
#include "support/Endings.h"
#include "vault/Thief.h"

#include <gtest/gtest.h>

// A change that the server refuses costs nothing and pays nothing, and the device shows what the server keeps.
namespace {

using game::PopupKind;
using support::Player;
using support::Request;
using support::World;

constexpr auto serverFault = R"({"message":"Server fault","result":"error"})";
constexpr auto badRequest = R"({"message":"Bad value","result":"error"})";

/// How the refused answer comes.
struct Refusal {
    const char* name;
    int status;
    const char* body;
    /// The player is told in each.
    const char* language;
};

const std::vector<Refusal> refusals{{"the server's fault", 500, serverFault, "ko"},
                                    {"a bad request", 400, badRequest, "en"}};

void openMachineUpgrade(Player& player) {
    player.tap("btn_switch1");
    player.frames(10);
    player.tap("mc_upgrade1");
    player.waitFor("btn_x1");
}

/// The player has been told, and nothing waits in the store for the server.
void expectToldAndSettled(Player& player) {
    player.waitUntil([&] { return player.root().popups.shows(PopupKind::ChangeRefused); }, "the refusal");
    player.settle();
    EXPECT_EQ(support::recordDifference(player), "");
    EXPECT_EQ(support::waitingInStore(player), "");
}

TEST(Refusals, ARefusedItemSaveTakesNoCostThenOrLater) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        World world;
        Player ann(world,
                   {.language = refusal.language, .cash = 15, .gold = 3000, .jewels = {15}, .materials = {3, 3, 3}});
        ann.start();
        openMachineUpgrade(ann);
        ann.network().answerWith(Request::ItemSave, refusal.body, 1, refusal.status);
        ann.tap("btn_upgrade1");
        expectToldAndSettled(ann);
        EXPECT_EQ(ann.root().record.quorvelGameCraftInfo[1], 1);
        ann.look("change-refused");
        ann.tap("btn_yes19");
        ann.frames(1);
        EXPECT_FALSE(ann.root().popups.isOpen());

        // The next launch sends an item save of its own, whose "ok" takes its own cost and no other.
        ann.restart();
        support::typeNewPassword(ann, "07");
        ann.tap("btn_change");
        ann.settle();
        const support::ServerRecord record = ann.record();
        EXPECT_EQ(record.machineLevel(1), 1);
        EXPECT_EQ(record.gold(), 3000);
        EXPECT_EQ(record.jewels(1), 15);
        EXPECT_EQ(record.materials(1) + record.materials(2) + record.materials(3), 9);
        EXPECT_EQ(record.cash(), 5);
        EXPECT_EQ(support::recordDifference(ann), "");
    }
}

TEST(Refusals, ASaveThatTheNextLaunchSendsAgainAndIsRefusedTakesNoCost) {
    World world;
    Player ann(world, {.gold = 3000, .jewels = {15}, .materials = {3, 3, 3}});
    ann.start();
    openMachineUpgrade(ann);
    ann.network().holdRequests(Request::ItemSave);
    ann.tap("btn_upgrade1");
    ann.frames(1);
    ann.kill();
    ann.network().mend();

    ann.network().answerWith(Request::ItemSave, serverFault, 1, 500);
    ann.start();
    expectToldAndSettled(ann);
    EXPECT_EQ(ann.network().count(Request::ItemSave), 0) << "not sent again once play began";
    EXPECT_EQ(ann.record().machineLevel(1), 1);
    EXPECT_EQ(ann.record().gold(), 3000);
}

TEST(Refusals, AProxysFaultIsAFailedConnectionAndTheChangeIsMadeOnce) {
    World world;
    Player ann(world, {.gold = 3000, .jewels = {15}, .materials = {3, 3, 3}});
    ann.start();
    openMachineUpgrade(ann);
    ann.network().answerInstead(Request::ItemSave, 500, "<html><body>500 Internal Server Error</body></html>");
    ann.tap("btn_upgrade1");
    ann.settle();

    const auto sent = ann.network().sent(Request::ItemSave);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[1].request.headers, sent[0].request.headers);
    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.machineLevel(1), 2);
    EXPECT_EQ(record.gold(), 0);
    EXPECT_EQ(record.jewels(1), 0);
    EXPECT_EQ(support::recordDifference(ann), "");
    EXPECT_EQ(support::waitingInStore(ann), "");
    EXPECT_TRUE(ann.root().popups.shows(PopupKind::JewelMachineUpgrade));
}

TEST(Refusals, ARefusedClaimPaysNoAchievementReward) {
    World world;
    Player ann(world,
               {.gold = 50, .fields = {{"achievementProgressInfoArray", "455"}, {"achievementLevelInfoArray", "1"}}});
    ann.start();
    ann.tap("mc_level");
    ann.waitFor("btn_x12");
    ann.network().answerWith(Request::DataSave, serverFault, 1, 500);
    ann.tap("mc_effectclip1");
    expectToldAndSettled(ann);
    EXPECT_EQ(ann.record().gold(), 50);
    EXPECT_EQ(ann.record().entry("achievementLevelInfoArray", 1), "1");
    EXPECT_EQ(ann.network().count(Request::GoldPlus), 0);
}

TEST(Refusals, ALevelRewardWhoseGoldIsRefusedIsPaidByTheNextLaunch) {
    World world;
    Player ann(world, {.nickname = "Ann", .exp = 590, .jewels = {26}});
    market::postMissions(ann);
    ann.start();
    market::deliverFirstMission(ann);
    // The delivery's own Gold leaves before the level is reached, and the reward once its popup shows.
    ann.waitUntil([&] { return ann.root().popups.isOpen(); }, "the level-up popup");
    ASSERT_FALSE(ann.root().popups.shows(PopupKind::LevelUp));
    ann.network().answerWith(Request::GoldPlus, badRequest, 1, 400);
    ann.waitUntil([&] { return ann.root().popups.shows(PopupKind::ChangeRefused); }, "the refusal");
    ann.settle();
    EXPECT_EQ(support::recordDifference(ann), "");
    EXPECT_EQ(ann.record().gold(), 20);
    EXPECT_EQ(ann.record().cash(), 10);
    EXPECT_NE(support::waitingInStore(ann), "") << "the Gold is still owed";

    ann.restart();
    ann.settle();
    EXPECT_EQ(ann.record().gold(), 20 + 1000);
    EXPECT_EQ(ann.record().cash(), 10);
    EXPECT_EQ(support::recordDifference(ann), "");
    EXPECT_EQ(support::waitingInStore(ann), "");
}

} // namespace
