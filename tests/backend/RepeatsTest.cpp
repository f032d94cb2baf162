/*
 * Checks how the server treats requests that arrive twice, late or out of order, told apart by the
 * stamp passed last. A repeated stamp gets the first answer again and changes nothing, and a save
 * older than the stored one is ignored field by field. Both rules belong to one option, and the
 * last test shows what happens without it.
 */
#include "backend/ServerFixture.h"

namespace backend {
namespace {

class Resends : public ServerFixture {
protected:
    void saveJewels(const Account& player, const std::string& count, const std::string& stamp) {
        EXPECT_THAT(ask(player, DataSave, {{"quorvelGameJewelHoldInfo", list(17, count)}}, stamp), IsOk());
    }

    Json jewels(const Account& player) { return record(player)["quorvelGameJewelHoldInfo"]; }
    Json gold(const Account& player) { return record(player)["quorvilGameGoldNum"]; }
};

TEST_F(Resends, GetTheFirstAnswerAndChangeNothing) {
    const Account seller = join("Sally");
    const Account buyer = join("Bert");
    const Json serial = sell(seller);
    const Json mission = postMissions(seller)["slot1"]["sn"];
    // The order matters: the payout can succeed only after the purchase above it. Stamps are
    // reused on purpose, as buyer and seller both send a "run-2", which must not be taken for
    // repeats of each other.
    const std::vector<Request> requests{
        request({}, IDMake, {{"ni", "Once"}, {"pn", "11"}}, "run-1"),
        request(buyer, GoldPlus, {{"gd", 500}}, "run-2"),
        request(buyer, JewelBuyProc, {{"uid", seller.uid}, {"sn", serial}, {"tid", buyer.uid}}, "run-3"),
        request(buyer, MissionDone, {{"uid", seller.uid}, {"sn", mission}, {"tid", buyer.uid}}, "run-4"),
        request(seller, JewelBuyGoldReceive, {{"sn", serial}}, "run-2"),
        request(seller, DataLoad, {}, "run-1"),
    };

    for (const Request& each : requests) {
        // Two copies go in together and a third follows, so the answer must be shared both while
        // the first is in progress and after it is done.
        const std::vector<Response> twins = server().handleTogether(std::vector{each, each});
        EXPECT_THAT(parse(twins[0]), IsOk()) << each.path;
        EXPECT_EQ(twins[1], twins[0]) << each.path;
        EXPECT_EQ(server().handle(each), twins[0]) << each.path;
    }
    EXPECT_EQ(gold(buyer), 500);
    // Sally, Bert and "Once" hold uids 1 to 3. Had a repeat made another account, this one would
    // get a higher number than 4.
    EXPECT_EQ(join("Next").uid, 4);
}

TEST_F(Resends, AreToldFromNewRequestsByTheirKeyAlone) {
    const Account player = join("Ann");
    // All five bodies are alike and all five count, so equal content alone is no repeat. An empty
    // stamp never matches another empty one.
    for (const char* stamp : {"a-1", "a-2", "b-1", "", ""}) {
        ask(player, GoldPlus, {{"gd", 1}}, stamp);
    }
    // A known stamp with another amount, or below with another kind of request, is rejected
    // instead of being answered with the old result.
    EXPECT_THAT(server().handle(request(player, GoldPlus, {{"gd", 2}}, "a-1")), IsRejected(422));
    EXPECT_THAT(server().handle(request(player, GoldMinus, {{"gd", 1}}, "a-1")), IsRejected(422));
    EXPECT_EQ(gold(player), 5);
}

TEST_F(Resends, AreRememberedForALongWhileButNotForEver) {
    const Account player = join("Ann");
    const Account neighbour = join("Bob");
    ask(neighbour, GoldPlus, {{"gd", 1}}, "run-1");
    for (int n = 1; n <= 600; ++n) {
        ask(player, GoldPlus, {{"gd", 1}}, "run-" + std::to_string(n));
    }

    // 256 newer stamps follow run-344 and it is still known, but 300 follow run-300, which counts
    // again and makes 601. The neighbour's run-1 outlives 600 requests by Ann, so each player has
    // a separate memory.
    ask(player, GoldPlus, {{"gd", 1}}, "run-344");
    ask(neighbour, GoldPlus, {{"gd", 1}}, "run-1");
    EXPECT_EQ(gold(player), 600);
    EXPECT_EQ(gold(neighbour), 1);
    ask(player, GoldPlus, {{"gd", 1}}, "run-300");
    EXPECT_EQ(gold(player), 601);
}

TEST_F(Resends, NeverLetALateSaveReplaceANewerOne) {
    const Account player = join("Ann");
    saveJewels(player, "9", "run-10");
    ask(player, ExpLevelUpdate, {{"quorvelGameLevelNum", 2}, {"quorvelGameExpNum", 60}}, "run-11");
    ask(player, ItemSave, {{"quorvelGameVaultPN", "123"}, {"quorvelGameVaultLevelNum", 6}}, "run-12");
    Json expected = record(player);

    ask(player, ExpLevelUpdate, {{"quorvelGameLevelNum", 1}, {"quorvelGameExpNum", 40}}, "run-7");
    ask(player, ItemSave, {{"quorvelGameVaultPN", "55"}, {"quorvelGameVaultLevelNum", 5}}, "run-8");
    // Jewels were already saved by run-10, so the 8 is dropped, but no newer save carried gems, so
    // the 4 is taken. The stamps must compare as numbers, since "run-10" sorts before "run-9" as
    // text.
    ask(player, DataSave, {{"quorvelGameJewelHoldInfo", list(17, "8")}, {"quorvelGameGemHoldInfo", list(17, "4")}},
        "run-9");

    expected["quorvelGameGemHoldInfo"] = list(17, "4");
    EXPECT_EQ(record(player), expected);
    // The number is lower than 10 but the prefix is new, so the save counts as newer. Numbers are
    // compared only under the same prefix.
    saveJewels(player, "1", "next-1");
    EXPECT_EQ(jewels(player), list(17, "1"));
}

TEST_F(Resends, DoTheirHarmWhenDetectionIsOff) {
    options.detectsRepeats = false;
    const Account player = join("Ann");
    ask(player, GoldPlus, {{"gd", 1}}, "run-1");
    ask(player, GoldPlus, {{"gd", 1}}, "run-1");
    saveJewels(player, "9", "run-3");
    saveJewels(player, "8", "run-2");

    EXPECT_EQ(gold(player), 2);
    EXPECT_EQ(jewels(player), list(17, "8"));
}

} // namespace
} // namespace backend
