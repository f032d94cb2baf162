/*
 * Checks that costs are promised when a purchase is sent, taken when the server confirms it, and
 * given back when it fails. The wallet counts only what is not promised, while the record keeps
 * its amounts until the answer. The fixture starts one player with known holdings, and most tests
 * hold or refuse answers, then mend the network and compare the game with what a new launch loads.
 */
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Request;

struct Charges : testing::Test {
    Charges() { ann.start(); }

    GameRoot& root() { return ann.root(); }
    /// What the next launch would load must be what the game holds now.
    void expectTheServerAgrees() {
        // The network is mended and settled first, so that nothing is on its way when the record
        // is copied. The copy is needed because the restart loads the record anew.
        ann.network().mend();
        ann.settle();
        const PlayerRecord held = root().record;
        ann.restart();
        EXPECT_TRUE(root().record == held);
    }

    // The world has to be declared before the player, who is built from it and is started in the
    // constructor's body.
    support::World world;
    support::Player ann{world,
                        {.cash = 25,
                         .gold = 10000,
                         .jewels = {30},
                         .materials = std::vector(17, 30),
                         .fields = {{"achievementProgressInfoArray", "85,29"}}}};
};

TEST_F(Charges, EachIsTakenOnceWithItsOwnAmountsWhenTheServerConfirms) {
    ann.network().holdAnswers(Request::ItemSave);
    Upgrades& upgrades = root().upgrades;
    EXPECT_TRUE(upgrades.jewelMachineLevelPlusProc(1));
    EXPECT_TRUE(upgrades.mineAreaPlusProc(2));
    EXPECT_TRUE(upgrades.vaultUpgradeProc());
    EXPECT_TRUE(upgrades.costumeMakeProc(CostumeType::Glasses, 1));
    EXPECT_TRUE(upgrades.vaultPasswordChangeProc("11"));
    EXPECT_TRUE(upgrades.vaultPasswordChangeProc("07"));
    // Several frames pass with the answers held, and neither Gold nor Cash may move, although six
    // purchases have been accepted.
    ann.frames(5);
    EXPECT_EQ(root().record.quorvelGameGoldNum, 10000);
    EXPECT_EQ(root().record.quorvelGameCashNum, 25);

    ann.network().release();
    // The reset goes out last, so "08" is the password that stays. It costs nothing: the two
    // changes before it account for the 20 Cash that are gone.
    upgrades.vaultPasswordResetProc("08");
    expectTheServerAgrees();
    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.gold(), 10000 - 3000 - 1000 - 5000);
    EXPECT_EQ(record.cash(), 5);
    EXPECT_EQ(record.jewels(1), 30 - 15 - 10);
    // The first material goes into four different purchases, 23 in all, so 7 must be left. One
    // cost taken twice or mixed up with another would show here.
    EXPECT_EQ(record.materials(1), 30 - 3 - 5 - 5 - 10);
    EXPECT_EQ(record.materials(7), 25);
    EXPECT_EQ(record.machineLevel(1), 2);
    // Opening area 2 also gives machine 2 its first level.
    EXPECT_EQ(record.machineLevel(2), 1);
    EXPECT_EQ(record.number("quorvelGameVaultLevelNum"), 2);
    EXPECT_EQ(record.text("quorvelGameVaultPN"), "08");
}

TEST_F(Charges, WhatIsPromisedCannotBeSpentAgain) {
    ann.network().holdRequests(Request::ItemSave);
    Upgrades& upgrades = root().upgrades;
    // The two machine upgrades promise 6000 of the 10000 Gold, though nothing is confirmed. The
    // two password changes below promise 20 of the 25 Cash, which leaves 5 and makes a third fail.
    EXPECT_TRUE(upgrades.jewelMachineLevelPlusProc(1));
    EXPECT_TRUE(upgrades.jewelMachineLevelPlusProc(1));
    EXPECT_FALSE(upgrades.mineAreaPlusProc(2)) << "all the copper is promised";
    EXPECT_FALSE(upgrades.vaultUpgradeProc()) << "only 4000 Gold are not";
    EXPECT_TRUE(upgrades.vaultPasswordChangeProc("11"));
    EXPECT_TRUE(upgrades.vaultPasswordChangeProc("22"));
    EXPECT_FALSE(upgrades.vaultPasswordChangeProc("33"));
    EXPECT_TRUE(root().wallet.canAfford({.gold = 4000, .cash = 5}));
    EXPECT_FALSE(root().wallet.canAfford({.cash = 6}));

    expectTheServerAgrees();
    // Once confirmed, the promises become payments: the record falls by what was promised, and the
    // spare Gold stays at 4000.
    EXPECT_EQ(root().wallet.spareGold(), 4000);
    EXPECT_EQ(root().record.quorvelGameVaultPN, "22");
    EXPECT_FALSE(root().record.unlocked(2));
}

TEST_F(Charges, APromiseEndsWithItsRequestHoweverThatEnds) {
    ann.network().refuse(Request::JewelBuyProc, "SoldOut");
    // The promise is owned by the answer's handler and lasts as long as that does. The refusal
    // needs no code of its own here: 700 are withheld until the request is over, and then the
    // spare Gold is back at 10000.
    root().server.send(Request::JewelBuyProc, {}, [promise = root().pending.promise({.gold = 700})](const Answer&) {});
    EXPECT_EQ(root().wallet.spareGold(), 9300);
    ann.settle();
    EXPECT_EQ(root().wallet.spareGold(), 10000);
}

TEST_F(Charges, NothingIsSoldTwiceOrOutOfOrder) {
    EXPECT_FALSE(root().upgrades.costumeMakeProc(CostumeType::Cap, 1));
    EXPECT_FALSE(root().upgrades.jewelMachineLevelPlusProc(2));
    EXPECT_FALSE(root().upgrades.mineAreaPlusProc(1));
    EXPECT_FALSE(root().upgrades.mineAreaPlusProc(3));
    // Each attempt is turned down before a request is sent. Area 1 is open already, area 3 cannot
    // come before area 2, and machine 2 is still locked.
    EXPECT_FALSE(root().server.busy());
}

TEST_F(Charges, ARefusedSaveDropsItsChargeAndNoLaterOkTakesIt) {
    ann.network().refuse(Request::ItemSave);
    root().upgrades.vaultPasswordChangeProc("11");
    ann.settle();
    EXPECT_EQ(root().record.quorvelGameCashNum, 25);
    EXPECT_NE(root().record.quorvelGameVaultPN, "11") << "the record is the server's again";

    // This save has nothing to do with the refused one. Its confirmation must not settle the
    // dropped charge, so the Cash stays at 25.
    root().holdings.mineItemPlusProc(MineItem::Dynamite, 1);
    ann.settle();
    EXPECT_EQ(ann.record().cash(), 25);
    expectTheServerAgrees();
}

// A store written before each cost kept its save's key.
TEST_F(Charges, AnEarlierStoresCostWaitsForTheSaveLeftInItsOutboxOrIsDropped) {
    for (const bool letterLeft : {true, false}) {
        SCOPED_TRACE(letterLeft ? "its save left in the outbox" : "no save left");
        // Read anew in each round, because the first one really pays: 25 becomes 15, and the
        // second round has to leave it at 15.
        const int cash = ann.record().cash();
        ann.network().holdRequests(Request::ItemSave);
        ASSERT_TRUE(root().upgrades.vaultPasswordChangeProc("11"));
        ann.frames(1);
        // The player is killed while the save is still held, so the charge and the save exist only
        // in the device's store, where they are now edited.
        ann.kill();
        ann.network().mend();
        platform::Json::Array charges = *ann.store().get("pendingCharges")["charges"].array();
        ASSERT_EQ(charges.size(), 1U);
        // Rebuilding the charge from just these four members leaves out whatever else was stored
        // with it, such as the key of its save.
        charges[0] = platform::Json::Object{{"charge", charges[0]["charge"]},
                                            {"gold", charges[0]["gold"]},
                                            {"cash", charges[0]["cash"]},
                                            {"needs", charges[0]["needs"]}};
        ann.store().set("pendingCharges", platform::Json::Object{{"charges", charges}, {"rewardGold", 0}});
        if (!letterLeft) {
            // Without the letter no save can ever confirm the charge.
            ann.store().set("outbox", platform::Json::Array{});
        }
        ann.store().flush();

        ann.start();
        // Another save is confirmed in both rounds. With the outbox emptied it is the only one,
        // and it must not be mistaken for the save the charge waits for.
        root().holdings.mineItemPlusProc(MineItem::Dynamite, 1);
        ann.settle();
        EXPECT_EQ(ann.record().cash(), letterLeft ? cash - 10 : cash);
        EXPECT_EQ(root().record.quorvelGameCashNum, ann.record().cash());
        ann.restart();
    }
}

TEST_F(Charges, TwoClaimsBeforeAnAnswerPayBothRewardsAndKeepTheExcess) {
    ann.network().holdAnswers(Request::DataSave);
    Achievements& achievements = root().achievements;
    // The progress is 85: tier 1 takes 30 and tier 2 takes 50, which leaves 5, too little for a
    // third claim. The second claim must already reckon with the first, although no answer has
    // come. The other achievement stands at 29, one short.
    EXPECT_TRUE(achievements.achievementGetGoldProc(Achievement::JewelsCrafted));
    EXPECT_TRUE(achievements.achievementGetGoldProc(Achievement::JewelsCrafted));
    EXPECT_FALSE(achievements.achievementGetGoldProc(Achievement::JewelsCrafted));
    EXPECT_FALSE(achievements.achievementGetGoldProc(Achievement::MiningRuns));
    ann.frames(5);
    EXPECT_EQ(root().record.quorvelGameGoldNum, 10000);

    expectTheServerAgrees();
    // Tier 1 pays 300 and tier 2 pays 500, each once.
    EXPECT_EQ(ann.record().gold(), 10800);
    EXPECT_EQ(root().achievements.tier(Achievement::JewelsCrafted), 3);
    EXPECT_EQ(root().achievements.progress(Achievement::JewelsCrafted), 5);
}

TEST_F(Charges, EveryChangeOfTheHoldingsReachesTheServerAndStopsAtZero) {
    Holdings& holdings = root().holdings;
    // Only 30 are held, so taking 99 must stop at 0 and not go below.
    holdings.gameJewelMinusProc(1, 99);
    holdings.buyPiece(Piece::jewel(17));
    holdings.buyPiece(Piece::material(4));
    holdings.gameGemPlusProc(3, 8);
    holdings.gameGemMinusProc(3, 5);
    holdings.specialItemPlusProc(SpecialItem::MaterialPackage);
    holdings.specialItemPlusProc(SpecialItem::MineItemPackage);
    holdings.specialItemPlusProc(SpecialItem::VaultItemPackage);
    holdings.mineItemMinusProc(MineItem::IncreaseTime, 10);
    holdings.mineItemMineMinusProc();
    holdings.vaultItemMinusProc(VaultItem::HighLowHint, 1);
    root().upgrades.wear(1, 2);

    expectTheServerAgrees();
    const support::ServerRecord record = ann.record();
    EXPECT_EQ(record.text("quorvelGameJewelHoldInfo"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    EXPECT_EQ(record.cash(), 25 - 7 - 2);
    // One was bought and one came with the package: 30 + 1 + 1.
    EXPECT_EQ(record.materials(4), 32);
    EXPECT_EQ(record.minerals(3), 3);
    // The package gives ten of each of four kinds. Taking ten IncreaseTime leaves the 0, and
    // mineItemMineMinusProc takes one from each of the two that show 9.
    EXPECT_EQ(record.text("quorvelGameMineItemHoldInfo"), "10,9,0,9,0,0,0,0,0,0");
    EXPECT_EQ(record.text("quorvelGameVaultItemHoldInfo"), "10,9,10,0,0,0,0,0,0,0");
    EXPECT_EQ(record.text("costumeEquipInfoArray"), "1,2,0,0,0");
    // Only the single piece bought counts as a purchase, not the materials that came with the
    // package.
    EXPECT_EQ(root().achievements.progress(Achievement::MaterialsBought), 1);
}

} // namespace
