/*
 * Drives the jewel market through the server's requests: a seller puts boxes on a stand, another
 * player buys one by its serial, and the seller withdraws a box or collects its gold. The serial
 * that sell returns ties these steps together. A box has status 1 while on sale and 2 once sold,
 * and its slot stays taken until the payout empties it. Outcomes are judged by answers, refusal
 * codes and the reloaded stand.
 */
#include "backend/ServerFixture.h"

#include <set>

namespace backend {
namespace {

class Market : public ServerFixture {
protected:
    Json buy(const Account& by, const Json& serial) {
        return ask(by, JewelBuyProc, {{"uid", seller.uid}, {"sn", serial}, {"tid", by.uid}});
    }

    const Account seller = join("Sally");
    const Account buyer = join("Bert");
    const Json emptyStand{{"slot1", ""}, {"slot2", ""}, {"slot3", ""}, {"slot4", ""}};
};

TEST_F(Market, SellsABoxOnceAndPaysItOnceWithoutTouchingARecord) {
    // Taken before the sale and compared at the end: the 80 is reported in the payout's answer,
    // but neither purchase nor payout may book it to a record.
    const Json records{record(seller), record(buyer)};
    const Json serial = sell(seller, 3);
    EXPECT_EQ(stand(seller)["slot3"], (Json{{"status", 1}, {"typ", 1}, {"cnt", 5}, {"price", 80}, {"sn", serial}}));
    EXPECT_THAT(ask(seller, JewelBuyGoldReceive, {{"sn", serial}}), IsRefused("NotFound"));

    EXPECT_EQ(buy(buyer, serial)["info"], (Json{{"typ", 1}, {"cnt", 5}, {"price", 80}}));
    EXPECT_THAT(buy(join("Late"), serial), IsRefused("SoldOut"));
    EXPECT_THAT(ask(seller, JewelSellCancel, {{"sn", serial}}), IsRefused("SoldOut"));
    EXPECT_EQ(stand(seller)["slot3"]["status"], 2);

    EXPECT_THAT(ask(buyer, JewelBuyGoldReceive, {{"sn", serial}}), IsRefused("NotFound"));
    EXPECT_EQ(ask(seller, JewelBuyGoldReceive, {{"sn", serial}})["info"]["price"], 80);
    EXPECT_THAT(ask(seller, JewelBuyGoldReceive, {{"sn", serial}}), IsRefused("NotFound"));
    EXPECT_EQ(stand(seller), emptyStand);
    EXPECT_EQ((Json{record(seller), record(buyer)}), records);
}

TEST_F(Market, LetsOnlyTheSellerWithdrawAndNeverSellsTheNextBoxInItsPlace) {
    const Json withdrawn = sell(seller);
    EXPECT_THAT(ask(buyer, JewelSellCancel, {{"sn", withdrawn}}), IsRefused("NotFound"));
    EXPECT_THAT(ask(seller, JewelSellCancel, {{"sn", withdrawn}}), IsOk());
    sell(seller, 1, 130);

    // The new box stands in the same slot1 at 130, so a purchase matched by slot instead of serial
    // would sell Bert the wrong box.
    EXPECT_THAT(buy(buyer, withdrawn), IsRefused("SoldOut"));
    EXPECT_EQ(stand(seller)["slot1"]["status"], 1);
}

TEST_F(Market, KeepsAnOccupiedBoxWhetherOnSaleOrSold) {
    const Variables another{{"sl", 1}, {"ty", 17}, {"cn", 10}, {"pr", 14'250}};
    const Json serial = sell(seller);
    EXPECT_THAT(ask(seller, JewelSellRegister, another), IsRefused("Occupied"));
    buy(buyer, serial);
    // A sold box still holds its slot, since registering over it would lose the uncollected 80.
    EXPECT_THAT(ask(seller, JewelSellRegister, another), IsRefused("Occupied"));
    EXPECT_EQ(stand(seller)["slot1"]["price"], 80);
}

TEST_F(Market, ShowsAnEmptyStandForNobody) {
    for (const int nobody : {0, 999}) {
        EXPECT_EQ(ask(buyer, JewelSellLoad, {{"uid", nobody}})["List"], emptyStand);
    }
}

TEST_F(Market, ListsOnlyOtherPlayersBoxesOnSale) {
    sell(buyer);
    sell(seller, 1, 75);
    // Bert's own box and the sold one in slot2 must both stay off his list, which leaves the one
    // at 75.
    buy(buyer, sell(seller, 2));

    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(ask(buyer, JewelBuyLoad)["List"],
                  Json::array({{{"nick", "Sally"}, {"uid", seller.uid}, {"typ", 1}, {"cnt", 5}, {"price", 75}}}));
    }
}

TEST_F(Market, GivesEveryBoxItsTurnOnTheBuyList) {
    for (int price = 1; price <= 12; ++price) {
        sell(join("Trader"), 1, price);
    }
    std::set<int> seen;
    // One load lists 8 of the 12 boxes, so a fixed selection would leave seen at 8. The distinct
    // prices tell the boxes apart.
    for (int draw = 0; draw < 30; ++draw) {
        const Json entries = ask(buyer, JewelBuyLoad)["List"];
        EXPECT_EQ(entries.size(), 8U);
        for (const Json& entry : entries) {
            seen.insert(entry["price"].get<int>());
        }
    }
    EXPECT_EQ(seen.size(), 12U);
}

} // namespace
} // namespace backend
