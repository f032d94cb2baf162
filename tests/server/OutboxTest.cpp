#include "social/Market.h"
#include "vault/Thief.h"

#include <gtest/gtest.h>

#include <functional>

// Whatever ends the app while a request that changes the record is under way, the next launch finds the record as if
// every answer had come.
namespace {

using market::box;
using support::Player;
using support::Request;
using support::TestNetwork;
using support::World;

/// Loses every answer of the kind from now on, waits for the connection error that follows and ends the app with its
/// button. The network is well again for the next launch.
void endByConnectionError(Player& player, Request kind, const std::function<void()>& act) {
    player.network().loseAnswers(kind, TestNetwork::always);
    act();
    player.waitUntil([&] { return player.reachable("btn_yes10"); }, "the connection error", 60);
    player.tap("btn_yes10");
    player.frames(1);
    ASSERT_FALSE(player.running());
    player.network().mend();
}

/// Kills the app as soon as a request of the kind has reached the server, before its answer is heard.
void killAfterItLeaves(Player& player, Request kind, const std::function<void()>& act) {
    player.network().holdAnswers(kind);
    act();
    player.waitUntil([&] { return player.network().count(kind) > 0; }, "the request");
    player.kill();
    player.network().mend();
}

/// The next launch, and whatever it sends.
void comeBack(Player& player) {
    player.start();
    player.settle();
    EXPECT_TRUE(player.root().outbox.empty());
}

/// The record that the game holds after the launch must be the server's.
void expectTheSameRecord(Player& player, const support::ServerRecord& stored) {
    const game::PlayerRecord& held = player.root().record;
    EXPECT_EQ(held.quorvelGameGoldNum, stored.gold());
    EXPECT_EQ(held.quorvelGameCashNum, stored.cash());
    EXPECT_EQ(held.quorvelGameJewelHoldInfo[1], stored.jewels(1));
}

TEST(Outbox, TakesTheJewelsOfASaleWhoseAnswersWereAllLostOnce) {
    World world;
    Player ann(world, {.nickname = "Ann", .jewels = {12}});
    market::openOwnStand(ann);
    endByConnectionError(ann, Request::JewelSellRegister, [&] {
        market::openPage(ann, 1);
        ann.tap("btn_blank1");
        ann.tap("btn_jewelplus");
        ann.tap("btn_sale");
    });
    comeBack(ann);

    const int count = static_cast<int>(ann.post(Request::JewelSellLoad)["List"]["slot1"]["cnt"].integer().value());
    EXPECT_GT(count, 0);
    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.jewels(1), 12 - count);
    expectTheSameRecord(ann, record);
    EXPECT_EQ(ann.network().count(Request::JewelSellRegister), 0) << "sent again before the load, not after";
}

TEST(Outbox, PaysForAndGivesTheJewelsOfAPurchaseWhoseAnswersWereAllLost) {
    World world;
    Player ann(world, {.nickname = "Ann"});
    Player bob(world, {.nickname = "Bob", .gold = 100});
    market::putOnSale(ann, 1, 4, 6, 90);
    market::visitSeller(bob);
    endByConnectionError(bob, Request::JewelBuyProc, [&] { bob.tap(box(1) + ".btn_blank"); });
    comeBack(bob);

    const support::ServerRecord record = bob.record();
    EXPECT_EQ(record.jewels(4), 6);
    EXPECT_EQ(record.gold(), 10);
    EXPECT_EQ(record.entry("achievementProgressInfoArray", 9), "1");
    expectTheSameRecord(bob, record);
}

TEST(Outbox, CreditsTheGoldOfACollectionWhoseAnswersWereAllLost) {
    World world;
    Player ann(world, {.nickname = "Ann", .gold = 5});
    Player bob(world, {.nickname = "Bob", .gold = 100});
    market::putOnSale(ann, 2, 1, 5, 70);
    const std::string serial = ann.post(Request::JewelSellLoad)["List"]["slot2"]["sn"].text().value();
    bob.post(Request::JewelBuyProc,
             {{"uid", std::to_string(ann.uid())}, {"sn", serial}, {"tid", std::to_string(bob.uid())}});

    market::openOwnStand(ann);
    ann.waitFor(box(2));
    ASSERT_EQ(ann.state(box(2)), market::sold);
    endByConnectionError(ann, Request::JewelBuyGoldReceive, [&] { ann.tap(box(2) + ".btn_blank"); });
    comeBack(ann);

    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.gold(), 75);
    EXPECT_EQ(record.entry("achievementProgressInfoArray", 8), "1");
    expectTheSameRecord(ann, record);
}

TEST(Outbox, RewardsADeliveryWhoseAnswersWereAllLost) {
    World world;
    Player ann(world, {.nickname = "Ann", .level = 5, .jewels = {26}});
    market::postMissions(ann);
    ann.start();
    const int exp = ann.record().exp();
    market::enterBuilding(ann, "btn_menu9", game::ScreenId::Missions);
    ann.waitFor("mc_advice");
    endByConnectionError(ann, Request::MissionDone, [&] {
        ann.tap("btn_blank1");
        ann.tap("btn_ok");
    });
    comeBack(ann);

    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.jewels(1), 21);
    EXPECT_EQ(record.gold(), 20);
    EXPECT_EQ(record.exp(), exp + 35);
    expectTheSameRecord(ann, record);
    EXPECT_EQ(ann.post(Request::MissionLoad)["List"]["slot1"]["status"].integer(), 2);
}

/// A change whose cost waits for the answer to its item save.
struct CostlyChange {
    const char* name;
    support::Account account;
    std::function<void(Player&)> open;
    std::function<void(Player&)> make;
    std::function<void(const support::ServerRecord&)> expect;
};

TEST(Outbox, TakesThePendingCostOfAChangeOnceHoweverTheAppEnds) {
    const std::vector<CostlyChange> changes{
        {"an unlock",
         {.gold = 1007, .level = 2, .jewels = {11}, .materials = {5, 5, 5}},
         [](Player& player) {
             player.tap("btn_menu2");
             player.waitFor("mc_minearea1");
             player.tap("btn_unlock");
             player.waitFor("txt_needlevel");
         },
         [](Player& player) { player.tap("mc_mineunlockpupup.btn_unlock"); },
         [](const support::ServerRecord& record) {
             EXPECT_EQ(record.machineLevel(2), 1);
             EXPECT_EQ(record.gold(), 7);
             EXPECT_EQ(record.jewels(1), 1);
             EXPECT_EQ(record.materials(1) + record.materials(2) + record.materials(3), 0);
         }},
        {"a machine upgrade",
         {.gold = 3000, .jewels = {15}, .materials = {3, 3, 3}},
         [](Player& player) {
             player.tap("btn_switch1");
             player.frames(10);
             player.tap("mc_upgrade1");
             player.waitFor("btn_x1");
         },
         [](Player& player) { player.tap("btn_upgrade1"); },
         [](const support::ServerRecord& record) {
             EXPECT_EQ(record.machineLevel(1), 2);
             EXPECT_EQ(record.gold() + record.jewels(1), 0);
         }},
        {"a password change",
         {.cash = 15},
         [](Player& player) { support::typeNewPassword(player, "07"); },
         [](Player& player) { player.tap("btn_change"); },
         [](const support::ServerRecord& record) {
             EXPECT_EQ(record.text("quorvelGameVaultPN"), "07");
             EXPECT_EQ(record.cash(), 5);
         }},
    };
    const std::vector<std::function<void(Player&, const std::function<void()>&)>> endings{
        [](Player& player, const std::function<void()>& act) { endByConnectionError(player, Request::ItemSave, act); },
        [](Player& player, const std::function<void()>& act) { killAfterItLeaves(player, Request::ItemSave, act); },
    };
    for (const CostlyChange& change : changes) {
        for (const auto& end : endings) {
            SCOPED_TRACE(change.name);
            World world;
            Player ann(world, change.account);
            ann.start();
            change.open(ann);
            end(ann, [&] { change.make(ann); });
            comeBack(ann);

            const support::ServerRecord record = ann.record();
            change.expect(record);
            expectTheSameRecord(ann, record);
        }
    }
}

TEST(Outbox, CreditsLootPickedByAnAppKilledInTheCrackedVault) {
    World world;
    Player bob(world, {.nickname = "Bob", .jewels = {0, 0, 5}});
    Player ann(world, {.nickname = "Ann"});
    ann.start();
    support::openStealList(ann);
    support::crack(ann);
    ann.tapWhenReady("mc_jewelok3");
    ann.kill();
    comeBack(ann);

    EXPECT_EQ(ann.record().jewels(3), 1);
    EXPECT_EQ(ann.root().record.quorvelGameJewelHoldInfo[3], 1);
    EXPECT_TRUE(support::coolingDown(ann));
    ann.restart();
    EXPECT_EQ(ann.record().jewels(3), 1) << "credited once";
    bob.start();
    ASSERT_EQ(bob.root().news.stealJewelArray.size(), 1);
    EXPECT_EQ(bob.root().news.stealJewelArray.at(0).nick, "Ann");
}

TEST(Outbox, PaysTheRewardOfALevelReachedJustBeforeTheAppWasKilled) {
    World world;
    Player ann(world, {.nickname = "Ann", .exp = 590, .jewels = {26}});
    market::postMissions(ann);
    ann.start();
    market::deliverFirstMission(ann);
    ann.waitUntil([&] { return ann.root().popups.shows(game::PopupKind::LevelUp); }, "the level-up popup");
    ann.kill();
    comeBack(ann);

    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.level(), 2);
    EXPECT_EQ(record.gold(), 20 + 1000);
    EXPECT_EQ(record.cash(), 10);
    expectTheSameRecord(ann, record);
}

TEST(Outbox, ChargesOpenNowOnlyForAVaultThatWasFound) {
    World world{{.residents = 8}};
    Player ann(world, {.cash = 2});
    ann.start();
    support::openStealList(ann);
    support::beginAttempt(ann);
    ann.back();
    ann.waitFor("btn_opensaferightnow");

    ann.network().refuse(Request::JewelStealUserDataLoad);
    ann.tap("btn_opensaferightnow");
    ann.waitUntil([&] { return support::screenOf(ann) == game::ScreenId::StealList; }, "the way back");
    ann.settle();
    EXPECT_EQ(ann.record().cash(), 2);

    ann.tapWhenReady("btn_opensaferightnow");
    ann.waitFor("btn_open");
    ann.settle();
    EXPECT_EQ(ann.record().cash(), 1);
}

} // namespace
