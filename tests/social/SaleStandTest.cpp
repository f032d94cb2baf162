/*
 * Tests the stand from both sides: an owner registers, withdraws and collects, while a visitor
 * buys. Ann and Bob live in the same world, so what one does changes what the server tells the
 * other, while an open stand keeps showing what it loaded. Several tests use that delay to let two
 * players want the same box. Others lose, hold or refuse answers and then check that jewels, Gold
 * and Cash add up and that the stand can be used or left again.
 */
#include "social/Market.h"
#include "social/SaleStandScreen.h"

#include <gtest/gtest.h>

namespace market {
namespace {

using game::ScreenId;

class SaleStand : public testing::Test {
protected:
    support::World world;
    Player ann{world, {.nickname = "Ann", .cash = 3, .gold = 10, .jewels = {12}}};
    Player bob{world, {.nickname = "Bob", .gold = 100}};
};

TEST_F(SaleStand, CarriesASaleToItsCollectionWithNothingMadeOrLost) {
    // Each step of the sale loses its first answer, so it is asked again, and the server must not
    // carry it out twice.
    for (Player* player : {&ann, &bob}) {
        for (const Request kind : {Request::JewelSellRegister, Request::JewelBuyProc, Request::JewelBuyGoldReceive}) {
            player->network().loseAnswers(kind);
        }
    }
    openOwnStand(ann);
    EXPECT_EQ(ann.text("txt_name"), "Ann's stand");
    openPage(ann, 3);
    ann.tap("btn_blank1");
    // The count comes before the price, because a new count resets the price: 6 * 16 = 96, and one
    // tap more makes 97.
    ann.tap("btn_jewelplus");
    ann.tap("btn_goldplus");
    ann.tap("btn_sale");
    ann.settle();
    EXPECT_EQ(ann.state(box(3)), onSale);
    EXPECT_EQ(ann.text(box(3) + ".txt_price"), "97");

    visitSeller(bob);
    // A box without an offer is inert for a visitor, where the owner would see it as empty.
    EXPECT_EQ(bob.state(box(1)), inert);
    trade(bob, 3);
    // The box is already bought, so this must cost nothing: 100 - 97 = 3.
    trade(bob, 3);
    EXPECT_EQ(bob.text("txt_gold"), "3");

    // The open stand does not learn of the purchase; entering again loads it.
    ann.back();
    goToOwnStand(ann);
    ann.waitFor(box(3));
    EXPECT_EQ(ann.state(box(3)), sold);
    // Both taps go to one fixed place, as the box changes after the first.
    const platform::Point takings = ann.centre(box(3));
    ann.tap(takings);
    ann.tap(takings);
    ann.seconds(1);
    EXPECT_EQ(ann.state(box(3)), empty);

    // The 12 jewels are now split 6 and 6, and the 97 Gold went from Bob to Ann: 10 + 97 = 107 and
    // 100 - 97 = 3.
    EXPECT_EQ(ann.record().jewels(1), 6);
    EXPECT_EQ(bob.record().jewels(1), 6);
    EXPECT_EQ(ann.record().gold(), 107);
    EXPECT_EQ(bob.record().gold(), 3);
    EXPECT_EQ(ann.record().entry("achievementProgressInfoArray", 8), "1");
    EXPECT_EQ(bob.record().entry("achievementProgressInfoArray", 9), "1");
}

TEST_F(SaleStand, SellsABoxToOnlyTheFirstOfTwoBuyers) {
    Player cat(world, {.gold = 100});
    putOnSale(ann, 1, 2, 5, 100);
    putOnSale(ann, 2, 3, 7, 40);
    // Both visitors load the stand before either buys, so the second still sees box 1 on sale.
    visitSeller(bob);
    visitSeller(cat);
    trade(bob, 1);
    trade(cat, 1);
    EXPECT_TRUE(cat.sees("Someone else bought it first~"));
    EXPECT_EQ(bob.record().jewels(2), 5);
    EXPECT_EQ(cat.record().jewels(2), 0);
    EXPECT_EQ(cat.record().gold(), 100);

    cat.seconds(1);
    trade(cat, 2);
    EXPECT_EQ(cat.record().jewels(3), 7);
    EXPECT_EQ(cat.record().gold(), 60);
}

TEST_F(SaleStand, GivesWithdrawnJewelsBackForOneCash) {
    putOnSale(ann, 1, 2, 5, 100);
    putOnSale(ann, 3, 4, 7, 300);
    openOwnStand(ann);
    openPage(ann, 3);
    EXPECT_EQ(ann.text("txt_cancelnum"), "x7");
    ann.tap("btn_jewelcancel");
    ann.settle();
    EXPECT_EQ(ann.state(box(1)), onSale);
    EXPECT_EQ(ann.state(box(3)), empty);
    EXPECT_EQ(ann.record().jewels(4), 7);
    // One of the 3 Cash is the fee; box 1 stays as it was.
    EXPECT_EQ(ann.record().cash(), 2);
}

TEST_F(SaleStand, ShowsTheBoxAsSoldWhenTheWithdrawalComesTooLate) {
    putOnSale(ann, 1, 2, 5, 100);
    openOwnStand(ann);
    openPage(ann, 1);
    // Bob buys while Ann has the withdrawal page open, so her request reaches a box that is
    // already sold.
    visitSeller(bob);
    trade(bob, 1);
    ann.tap("btn_jewelcancel");
    ann.frames(5);
    EXPECT_TRUE(ann.sees("Someone else bought it~"));

    ann.seconds(2);
    EXPECT_EQ(ann.state(box(1)), sold);
    trade(ann, 1);
    // The late withdrawal costs no Cash and returns no jewels. Ann collects the price instead: 10
    // + 100 = 110.
    EXPECT_EQ(ann.record().cash(), 3);
    EXPECT_EQ(ann.record().jewels(2), 0);
    EXPECT_EQ(ann.record().gold(), 110);
}

TEST_F(SaleStand, RefusesAWithdrawalWithoutCashOrRoom) {
    // The vault holds 200, and 196 + 5 would be 201. Bob has the room but no Cash. Both are turned
    // down before a request is sent.
    Player hoarder(world, {.cash = 1, .jewels = {196}});
    for (Player* player : {&bob, &hoarder}) {
        putOnSale(*player, 1, 2, 5, 100);
        openOwnStand(*player);
        openPage(*player, 1);
        player->tap("btn_jewelcancel");
        player->frames(10);
        EXPECT_EQ(player->network().count(Request::JewelSellCancel), 0);
    }
    EXPECT_TRUE(bob.sees("There is not enough Cash."));
    EXPECT_TRUE(hoarder.sees("금고가 가득찼습니다!"));
}

TEST_F(SaleStand, SellsOnlyWhatFitsTheVaultAndThePurse) {
    // The limits are met exactly. Box 1 would make 195 + 6 = 201 jewels, box 2 costs one Gold too
    // much, and box 3 fills the vault to 200 and empties the purse.
    Player cat(world, {.gold = 100, .jewels = {195}});
    putOnSale(ann, 1, 2, 6, 1);
    putOnSale(ann, 2, 2, 5, 101);
    putOnSale(ann, 3, 2, 5, 100);
    visitSeller(cat);
    trade(cat, 2);
    EXPECT_TRUE(cat.sees("There is not enough Gold."));
    cat.tap("btn_yes3");
    EXPECT_EQ(screenOf(cat), ScreenId::Shop);
    // Leaving the shop leads back to the seller's stand, not to the map.
    cat.back();
    cat.waitFor(box(1));

    trade(cat, 1);
    EXPECT_TRUE(cat.sees("The safe is full!"));
    // The end of that message must not free the stand in the middle of the next purchase.
    cat.network().holdAnswers(Request::JewelBuyProc);
    trade(cat, 3);
    // Long enough for the message to end while the purchase is still held. Neither way out may
    // work then.
    cat.seconds(3);
    cat.back();
    cat.tap("btn_x7");
    EXPECT_EQ(screenOf(cat), ScreenId::SaleStand);

    cat.network().release();
    cat.settle();
    EXPECT_EQ(cat.text("txt_vault"), "200/200");
    EXPECT_EQ(cat.record().gold(), 0);
    cat.back();
    EXPECT_EQ(screenOf(cat), ScreenId::BuyList);
}

TEST_F(SaleStand, FreesItselfAfterEveryRefusal) {
    putOnSale(ann, 1, 2, 5, 100);
    putOnSale(ann, 2, 2, 5, 100);
    visitSeller(bob);
    // Gives Ann a sold box, so that there is something to collect and to refuse.
    trade(bob, 2);
    openOwnStand(ann);
    // A copy, to prove at the end that three refusals changed nothing in the record.
    const game::PlayerRecord before = ann.root().record;
    for (const Request kind : {Request::JewelSellCancel, Request::JewelBuyGoldReceive, Request::JewelSellRegister}) {
        ann.network().refuse(kind);
    }

    openPage(ann, 1);
    ann.tap("btn_jewelcancel");
    ann.settle();
    trade(ann, 2);
    EXPECT_EQ(ann.state(box(1)), onSale);
    EXPECT_EQ(ann.state(box(2)), sold);

    // The stand is loaded again after the refused registration, and this answer lacks the other
    // slots, so the failure is shown. The close button must work even then.
    ann.network().answerWith(Request::JewelSellLoad, R"({"result":"ok","List":{"slot1":""}})");
    openPage(ann, 3);
    ann.tap("btn_blank1");
    ann.tap("btn_sale");
    ann.settle();
    EXPECT_TRUE(ann.shown("mc_failed"));
    EXPECT_TRUE(ann.root().record == before);
    ann.tap("btn_x7");
    EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
}

TEST_F(SaleStand, IgnoresTheStandOfAVisitThatIsOver) {
    putOnSale(ann, 1, 2, 5, 100);
    bob.start();
    // Holds one answer only: that for Bob's own stand, which he leaves before it comes. Ann's
    // stand loads normally.
    bob.network().holdAnswers(Request::JewelSellLoad, 1);
    goToOwnStand(bob);
    bob.tapWhenReady("btn_x7");
    goToBuyList(bob);
    bob.tapWhenReady("mc_box1.btn_blank");
    bob.waitFor(box(1));
    // The answer for the own stand arrives while Ann's is shown. Taking it over would replace the
    // box that Bob is about to buy.
    bob.network().release();
    bob.settle();
    trade(bob, 1);
    EXPECT_EQ(bob.record().jewels(2), 5);
}

TEST_F(SaleStand, StagesAFreeBoxForTheTutorialEvenBeforeTheServerAnswers) {
    bob.start();
    game::GameRoot& root = bob.root();
    root.flags.isJewelSaleWhoNum = game::Whose::Other;
    root.flags.isTutorialModeNum = true;
    root.flags.isTutorialSaleNum = true;
    root.screens.menuProc(ScreenId::SaleStand);
    // Called right after the screen change with no frame between, so the stand's load cannot have
    // been answered yet.
    root.screens.saleStand().buyStagedBox();
    bob.seconds(1);
    EXPECT_EQ(bob.text("txt_name"), "swindler's stand");
    EXPECT_EQ(bob.state(box(1)), inert);
    // The staged purchase never reaches the server as a trade: Bob gains 50 jewels and keeps his
    // 100 Gold.
    EXPECT_EQ(bob.network().count(Request::JewelBuyProc), 0);
    EXPECT_EQ(bob.record().jewels(1), 50);
    EXPECT_EQ(bob.record().gold(), 100);
}

TEST(SaleStandAlone, TradesWithTheResidents) {
    support::World town({.residents = backend::usualResidentCount});
    Player ann(town, {.gold = 5000, .jewels = {10}});
    visitSeller(ann);
    EXPECT_EQ(ann.state(box(1)), onSale);
    // Read before the purchase, because residents set their own prices and the box changes once it
    // is bought.
    const std::string price = ann.text(box(1) + ".txt_price");
    trade(ann, 1);
    EXPECT_EQ(ann.record().gold(), 5000 - std::stoi(price));
    // Counted after the purchase, which may itself have brought copper.
    const int copper = ann.record().jewels(1);
    ann.tap("btn_x7");
    ann.tap("btn_x8");

    goToOwnStand(ann);
    ann.waitFor(box(1));
    openPage(ann, 1);
    ann.tap("btn_blank1");
    ann.tap("btn_sale");
    ann.settle();
    ann.tap("btn_x7");
    // Time for a resident to buy the offer of 5 copper at 80.
    town.skipSeconds(15 * 60);
    goToOwnStand(ann);
    ann.waitFor(box(1));
    EXPECT_EQ(ann.state(box(1)), sold);
    trade(ann, 1);
    EXPECT_EQ(ann.record().gold(), 5000 - std::stoi(price) + 80);
    EXPECT_EQ(ann.record().jewels(1), copper - 5);
}

TEST(SaleStandLook, IsLegibleInBothLanguages) {
    for (const char* language : support::languages) {
        support::World world;
        Player seller(world, {.nickname = longestNickname,
                              .language = language,
                              .cash = 1234567,
                              .gold = 1234567,
                              .jewels = {12, 3, 0, 25, 8, 0, 0, 5, 140}});
        // 188 jewels leave room for one box of 10, and 20000 Gold pays for one of the two dear
        // boxes.
        Player buyer(world, {.language = language, .gold = 20000, .jewels = {188}});
        putOnSale(seller, 1, 16, 10, 12345);
        putOnSale(seller, 2, 17, 10, 14250);
        putOnSale(seller, 3, 5, 5, 390);

        visitSeller(buyer);
        buyer.tap(box(2));
        buyer.frames(6);
        buyer.look("stand-buying");
        buyer.frames(20);
        // Turned down, as 198 + 10 jewels exceed the vault and 20000 - 14250 = 5750 Gold is too
        // little. Box 1 thus stays on sale for the withdrawal pictures.
        trade(buyer, 1);
        buyer.look("stand-other");

        openOwnStand(seller);
        seller.seconds(1);
        seller.look("stand-own");
        EXPECT_EQ(digitsOn(seller, box(1) + ".mc_num"), "10");
        EXPECT_EQ(digitsOn(seller, box(2) + ".mc_goldnum.mc_num"), "14250");
        openPage(seller, 4);
        seller.look("stand-register");
        seller.tap("btn_blank9");
        seller.frames(12);
        seller.look("stand-register-chosen");
        seller.back();
        openPage(seller, 1);
        seller.look("stand-cancel");
        // The seller holds 193 jewels, so 10 more do not fit and the picture shows the refusal.
        seller.tap("btn_jewelcancel");
        seller.look("stand-cancel-full");
        seller.back();
        seller.tap(box(2));
        seller.frames(7);
        seller.look("stand-collecting");
    }
}

} // namespace
} // namespace market
