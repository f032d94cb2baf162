#include "backend/ServerFixture.h"

namespace backend {
namespace {

using Boards = ServerFixture;

TEST_F(Boards, ShowAPlayerAsTheyAreNowOnTheChosenBoardAlone) {
    const protocol::Request loads[] = {HotplaceJewelSaleLoad, HotplaceJewelStealLoad, HotplaceMissionLoad};
    for (int board = 1; board <= 3; ++board) {
        const Account player = join("Ann");
        ask(player, HotplaceRegister, {{"ty", board}});
        ask(player, DataSave, {{"costumeEquipInfoArray", "3,2,0,0,0"}});

        EXPECT_EQ(ask(player, loads[board - 1])["List"],
                  Json::array(
                      {{{"uid", player.uid}, {"nick", "Ann"}, {"level", 1}, {"costumeEquipInfoArray", "3,2,0,0,0"}}}));
    }
}

TEST_F(Boards, HoldTheirFifteenLatestPlayersOnceEach) {
    std::vector<Account> players;
    for (int count = 0; count < 17; ++count) {
        ask(players.emplace_back(join("Ann")), HotplaceRegister, {{"ty", 1}});
    }
    ask(players[9], HotplaceRegister, {{"ty", 1}});

    std::vector<int> shown;
    for (const Json answer = ask(players[0], HotplaceJewelSaleLoad); const Json& entry : answer["List"]) {
        shown.push_back(entry["uid"]);
    }
    EXPECT_THAT(shown, testing::ElementsAre(10, 17, 16, 15, 14, 13, 12, 11, 9, 8, 7, 6, 5, 4, 3));
}

} // namespace
} // namespace backend
