/*
 * Checks the residents, accounts run by the server that fill the market, the mission lists and the
 * stealing screens for a player with no company. They hold the uids from 1 to usualResidentCount,
 * and they buy, help and rob as time passes. The tests move the shared clock now forward and then
 * ask again, since what residents have done shows in the next answer.
 */
#include "backend/ServerFixture.h"

#include <set>

namespace backend {
namespace {

class Residents : public ServerFixture {
protected:
    Residents() {
        // Set before the join, so the residents are in place ahead of the player and take the
        // first uids.
        options.residents = usualResidentCount;
        player = join("Alone");
    }

    Json look(protocol::Request kind, const Json& resident) { return ask(player, kind, {{"uid", resident}}); }

    Account player;
};

TEST_F(Residents, FillEverySocialScreenForABeginner) {
    EXPECT_EQ(ask(player, JewelBuyLoad)["List"].size(), 8U);
    EXPECT_EQ(ask(player, JewelStealUserLoad, {{"nu", 6}})["info"].size(), 6U);
    for (const auto board : {HotplaceJewelSaleLoad, HotplaceJewelStealLoad, HotplaceMissionLoad}) {
        EXPECT_GE(ask(player, board)["List"].size(), 10U);
    }

    std::set<std::size_t> passwordLengths;
    for (int resident = 1; resident <= usualResidentCount; ++resident) {
        EXPECT_LE(look(JewelSellLoad, resident)["List"]["slot1"]["price"].get<int>(), 200);
        EXPECT_EQ(look(MissionLoad, resident)["List"]["slot1"]["typ"], 1);

        const std::string wrapped = look(JewelStealUserDataLoad, resident)["info"]["quorvelGameVaultPN"];
        // The password has 8 characters of wrapping on either side: 19 characters in all leave 19
        // - 16 = 3 digits from position 8.
        const std::string password = wrapped.substr(8, wrapped.size() - 16);
        EXPECT_THAT(ask(player, JewelStealUserPwCheck, {{"uid", resident}, {"pw", std::stoi(password)}}), IsOk());
        passwordLengths.insert(password.size());
    }
    // A set is sorted, so this demands that the lengths 2, 3 and 4 all occur among the residents
    // and no other does.
    EXPECT_THAT(passwordLengths, testing::ElementsAre(2, 3, 4));
}

TEST_F(Residents, ReplaceWhatAPlayerBoughtOrCompletedAfterAWhile) {
    // Both lambdas ask the server anew on each call, so they see the state at the current value of
    // now.
    const auto box = [&] { return look(JewelSellLoad, 1)["List"]["slot1"]; };
    const auto mission = [&] { return look(MissionLoad, 1)["List"]["slot1"]; };
    ask(player, JewelBuyProc, {{"uid", 1}, {"sn", box()["sn"]}, {"tid", player.uid}});
    ask(player, MissionDone, {{"uid", 1}, {"sn", mission()["sn"]}, {"tid", player.uid}});

    now += 2min;
    EXPECT_EQ(box()["status"], 2);
    EXPECT_EQ(mission()["act_nick"], "Alone");
    // Twelve minutes after the purchase both are replaced, while after two they still showed what
    // the player had done.
    now += 10min;
    EXPECT_EQ(box()["status"], 1);
    EXPECT_EQ(mission()["status"], 1);
}

TEST_F(Residents, BuyAFairBoxSoonADearOneLaterAndAnAbsurdOneNever) {
    const auto statuses = [&] {
        const Json boxes = stand(player);
        return std::vector<int>{boxes["slot1"]["status"], boxes["slot2"]["status"], boxes["slot3"]["status"]};
    };
    sell(player, 1, 80);
    sell(player, 2, 130);
    sell(player, 3, 580);

    now += 2min;
    EXPECT_THAT(statuses(), testing::ElementsAre(1, 1, 1));
    now += 7min;
    EXPECT_THAT(statuses(), testing::ElementsAre(2, 1, 1));
    now += 48h;
    EXPECT_THAT(statuses(), testing::ElementsAre(2, 2, 1));

    // The machines go up to 10, and the price of 580 that found no buyer in over 48 hours now
    // sells within 9 minutes. The new box goes to slot4 because the first three are still
    // occupied.
    ask(player, ItemSave, {{"quorvelGameCraftInfo", list(17, "10")}});
    sell(player, 4, 580);
    now += 9min;
    EXPECT_EQ(stand(player)["slot4"]["status"], 2) << "a better machine makes the jewels worth more";
}

TEST_F(Residents, HelpAndRobNowAndThenButOnlyAfterAnAbsence) {
    const auto visitsWith = [&](const char* news, std::chrono::minutes absence) {
        int visits = 0;
        for (int visit = 0; visit < 20; ++visit) {
            // Fresh missions are posted before the clock moves, so there is always something open
            // to help with during the absence.
            postMissions(player);
            now += absence;
            visits += load(player)[news].empty() ? 0 : 1;
        }
        return visits;
    };
    for (const char* news : {"missionHelpArray", "stealJewelArray"}) {
        // Twenty absences of 5 minutes add up to 100 minutes without a visit, so short absences
        // must not accumulate. After 8 hours each, 2 to 17 of the 20 loads may bring news, which
        // leaves room for chance.
        EXPECT_EQ(visitsWith(news, 5min), 0) << news;
        EXPECT_THAT(visitsWith(news, 8h), testing::AllOf(testing::Gt(1), testing::Lt(18))) << news;
    }
}

TEST_F(Residents, AreTheSameFromTheSameSeedWhileKeysAreNot) {
    const Json offers = ask(player, JewelBuyLoad);
    restart();
    const Account again = join("Alone");

    EXPECT_EQ(ask(again, JewelBuyLoad), offers);
    // The offers repeat after a restart but the key must not, so keys cannot be drawn from the
    // seed that shapes the residents.
    EXPECT_NE(again.key, player.key);
}

} // namespace
} // namespace backend
