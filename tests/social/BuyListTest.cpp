/*
 * Walks a simulated player from the list of sellers to a stand and back, then feeds the list
 * empty, long, short and failing answers. The steps come from Market.h, and the checks read the
 * screen and the count of requests. A canned answer must be set before the list is entered,
 * because entering is what loads it.
 */
#include "social/Market.h"

#include <gtest/gtest.h>

namespace market {
namespace {

using game::ScreenId;

// The typ runs from 1 upwards, so a box tells which entry it shows: with 11 entries, box 8 reads
// 8.
std::string listOf(int entries) {
    std::string body = R"({"result":"ok","List":[)";
    for (int entry = 1; entry <= entries; ++entry) {
        body += std::string(entry > 1 ? "," : "") + R"({"uid":1234567,"cnt":10,"price":14250,"nick":")" +
                longestNickname + R"(","typ":)" + std::to_string(entry) + "}";
    }
    return body + "]}";
}

TEST(BuyList, LeadsToASellersStandAndBackWithoutLoadingAgain) {
    support::World world({.residents = 30});
    Player ann(world);
    ann.start();
    goToBuyList(ann);
    ann.waitFor("mc_box8");
    ann.seconds(1);
    ann.look("buy-list");
    const std::string seller = ann.text("mc_box6.txt_nick");
    ann.tap("mc_box6.btn_blank");
    ann.waitFor(box(1));
    EXPECT_EQ(ann.text("txt_name"), seller + "'s stand");

    ann.tap("btn_x7");
    EXPECT_EQ(ann.text("mc_box6.txt_nick"), seller);
    EXPECT_EQ(ann.network().count(Request::JewelBuyLoad), 1);

    // From the own stand the same button leads to the map, not to the list visited before.
    ann.tap("btn_x8");
    goToOwnStand(ann);
    ann.tapWhenReady("btn_x7");
    EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
}

TEST(BuyList, ShowsTheFirstEightEntriesOfEachAnswerAndCanAlwaysBeLeft) {
    for (const char* language : support::languages) {
        support::World world;
        Player ann(world, support::Account{.language = language});
        ann.start();
        const auto visit = [&](const std::string& answer, const std::string& picture) {
            ann.back();
            ann.network().answerWith(Request::JewelBuyLoad, answer);
            goToBuyList(ann);
            ann.seconds(1);
            ann.look(picture);
        };
        goToBuyList(ann);
        ann.waitFor("mc_nothing");
        ann.look("buy-list-empty");

        visit(listOf(11), "buy-list-long");
        EXPECT_EQ(ann.state("mc_box8.mc_jewel"), 8);
        visit(listOf(3), "buy-list-short");
        EXPECT_TRUE(ann.shown("mc_box3"));
        EXPECT_FALSE(ann.shown("mc_box4"));
        // The last typ is 18, one past the 17 kinds, and this fails the whole answer, not just its
        // own entry.
        visit(listOf(18), "buy-list-faulty");
        EXPECT_TRUE(ann.shown("mc_failed"));
        ann.tap("btn_x8");
        EXPECT_EQ(screenOf(ann), ScreenId::MainMap);
    }
}

} // namespace
} // namespace market
