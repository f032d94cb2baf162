/*
 * Follows a player who runs short of Gold, buys some in the shop and goes back. Every test begins
 * on a different screen, takes the notice's way to the shop and checks where leaving it leads. The
 * mining page, the steal list and a seller's stand are returned to, whereas a machine upgrade or a
 * further shortage ends on the main map.
 */
#include "mainmap/Workshop.h"
#include "social/Market.h"
#include "vault/Thief.h"

#include <gtest/gtest.h>

namespace {

using game::ScreenId;
using support::Player;
using support::screenOf;

/// From a shortage of Gold to the shop, and back to where it arose.
struct ShopDetour : testing::Test {
    /// Follows the notice and buys 2000 Gold for 20 Cash.
    static void fetchGold(Player& player) {
        // Each step waits for its button, because the notice, the shelf, the question and the
        // confirmation appear one after another.
        player.tapWhenReady("btn_yes3");
        player.tapWhenReady("mc_goldclip.btn_blank1");
        player.tapWhenReady("btn_yes8");
        player.tapWhenReady("btn_yes9");
    }

    static void buyOffer(Player& player, const std::string& offer) {
        player.tapWhenReady(offer);
        player.tapWhenReady("btn_yes4");
        player.tapWhenReady("btn_yes5");
        // The player starts without this item, so one purchase has to show the ten it contains.
        EXPECT_EQ(player.text(offer + ".txt_holdnum"), "10");
    }

    support::World world{{.residents = 6}};
    // There is Cash for exactly one Gold package and no Gold at all, so the first purchase must
    // run short. The jewels and materials let the machine upgrade lack nothing but Gold.
    Player ann{world, {.cash = 20, .jewels = {15}, .materials = {3, 3, 3}}};
};

TEST_F(ShopDetour, LeadsBackToTheReadyPage) {
    ann.start();
    ann.tap("btn_menu2");
    ann.tapWhenReady("mc_minearea1");
    ann.tapWhenReady("mc_item1");
    fetchGold(ann);
    ann.back();
    EXPECT_EQ(screenOf(ann), ScreenId::Mining);
    buyOffer(ann, "mc_item1");
}

TEST_F(ShopDetour, LeadsBackToTheStealListOnlyOnce) {
    ann.start();
    support::openStealList(ann);
    ann.tap("mc_item2");
    fetchGold(ann);
    ann.tap("btn_x10");
    EXPECT_EQ(screenOf(ann), ScreenId::StealList);
    buyOffer(ann, "mc_item2");

    ann.back();
    // This visit starts from the top bar and not from a shortage. The way back to the steal list
    // was used up by the first return, so leaving leads to the main map.
    ann.tapWhenReady("mc_goldbuy");
    ann.back();
    EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
}

TEST_F(ShopDetour, LeadsBackToTheSellersStand) {
    support::World quiet;
    Player seller(quiet, {.nickname = "Seller"});
    Player buyer(quiet, {.cash = 20});
    market::putOnSale(seller, 1, 2, 5, 100);
    market::visitSeller(buyer);
    market::trade(buyer, 1);
    fetchGold(buyer);
    buyer.back();
    // The stand has to be showing again before the same box can be traced to a purchase; this
    // second trade succeeds and delivers the five pieces.
    buyer.waitFor(market::box(1));
    market::trade(buyer, 1);
    EXPECT_EQ(buyer.record().jewels(2), 5);
    buyer.back();
    EXPECT_EQ(screenOf(buyer), ScreenId::BuyList);
}

TEST_F(ShopDetour, EndsOnTheMainMapAfterAMachineUpgrade) {
    support::startInWorkshop(ann);
    ann.tap("mc_upgrade1");
    ann.tapWhenReady("btn_upgrade1");
    fetchGold(ann);
    ann.back();
    EXPECT_TRUE(ann.reachable("mc_upgrade1"));
    EXPECT_FALSE(ann.root().popups.isOpen());
}

TEST_F(ShopDetour, EndsOnTheMainMapAfterAFurtherShortageInTheShop) {
    ann.start();
    support::openStealList(ann);
    ann.tap("mc_item1");
    ann.tapWhenReady("btn_yes3");
    ann.tap("mc_tabbtn.btn_blank3");
    // A second shortage arises inside the shop and is declined. It replaces the way back to the
    // steal list, so leaving ends on the main map.
    ann.tap("mc_itemclip.btn_buy4");
    ann.tapWhenReady("btn_no3");
    ann.back();
    EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
}

} // namespace
