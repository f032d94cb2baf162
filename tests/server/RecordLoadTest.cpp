#include "root/GameRoot.h"
#include "root/TitleScreen.h"
#include "server/AccountRequests.h"
#include "server/MissionRegistration.h"
#include "support/Player.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace {

using namespace game;
using support::Request;

struct RecordLoad : testing::Test {
    support::World world;
};

TEST_F(RecordLoad, FillsTheRecordAndPlayBeginsOnTheMainMap) {
    support::Player ann(world, {.nickname = "광부 Ann",
                                .cash = 7,
                                .gold = 900,
                                .level = 3,
                                .exp = 260,
                                .vaultLevel = 6,
                                .password = "007",
                                .jewels = {3, 0, 4},
                                .materials = {0, 5},
                                .minerals = {301},
                                .machines = {4, 1},
                                .mineItems = {0, 2},
                                .vaultItems = {0, 0, 6},
                                .fields = {{"costumeEquipInfoArray", "2,1"}, {"costumeGlassesHoldInfoArray", "1"}}});
    ann.start();

    const PlayerRecord& record = ann.root().record;
    EXPECT_EQ(ann.root().screens.gameMenuNum(), ScreenId::MainMap);
    EXPECT_EQ(record.quorvelGameUserNum, ann.uid());
    EXPECT_EQ(record.quorvelGameNickName, "광부 Ann");
    EXPECT_EQ(record.quorvelGameCashNum, 7);
    EXPECT_EQ(record.quorvelGameGoldNum, 900);
    EXPECT_EQ(record.quorvelGameLevelNum, 3);
    EXPECT_EQ(record.quorvelGameExpNum, 260);
    EXPECT_EQ(record.quorvelGameVaultPN, "007");
    EXPECT_EQ(record.jewelRoom(), 293);
    EXPECT_EQ(record.gemRoom(), 0);
    EXPECT_EQ(record.held(Piece::material(2)), 5);
    EXPECT_EQ(record.held(MineItem::SpeedUp), 2);
    EXPECT_EQ(record.held(VaultItem::DoubleLoot), 6);
    EXPECT_EQ(record.highestUnlockedKind(), 2);
    EXPECT_EQ(record.jewelCraftMaxTimeNum(1), 150);
    EXPECT_EQ(record.cap(), 2);
    EXPECT_TRUE(record.owns(CostumeType::Glasses, 1));
    EXPECT_EQ(ann.root().news.jewelnum[3], 4);
}

TEST_F(RecordLoad, TakesNothingFromAFaultyAnswer) {
    struct Fault {
        std::string member;
        std::string value;
    };
    const std::vector<Fault> faults{
        {"uid", "0"},
        {"skey", R"("key\\r\\nHost: elsewhere")"},
        {"nick", "null"},
        {"quorvilGameGoldNum", R"("plenty")"},
        {"quorvelGameCashNum", "1e30"},
        {"quorvelGameLevelNum", "21"},
        {"quorvelGameVaultLevelNum", "0"},
        {"quorvelGameVaultPN", R"("4x")"},
        {"quorvelGameJewelHoldInfo", R"("1,2,3")"},
        {"quorvelGameCraftInfo", R"("11,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")"},
        {"achievementLevelInfoArray", R"("0,1,1,1,1,1,1,1,1,1,1,1,1,1,1")"},
        {"costumeEquipInfoArray", R"("0,0,0,0,0")"},
        {"costumeGlassesHoldInfoArray", "[]"},
        {"quorvelGameMineTimeInfo", R"("0,0")"},
        {"currentDBTime", R"("2025-03")"},
        {"missionHelpArray", "[[5]]"},
        {"stealJewelArray", "{}"},
        {"isGameEventNum", "[]"},
    };
    support::Player ann(world, {.gold = 900, .jewels = {3}});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.member);
        ann.network().rewrite(Request::DataLoad, [&](std::string& body) {
            const std::regex member('"' + fault.member + R"(":("[^"]*"|\[\]|\d+))");
            ASSERT_TRUE(std::regex_search(body, member));
            body = std::regex_replace(body, member, '"' + fault.member + "\":" + fault.value);
        });
        ann.launch();
        ann.settle();
        EXPECT_TRUE(ann.root().record == PlayerRecord());
        EXPECT_FALSE(ann.root().startUp.title().begun());
    }
    // A body that is not the server's answer at all is a failed connection, and the load is asked again.
    for (const char* body : {R"({"result":"ok"})", R"({"result":"error","message":7})"}) {
        SCOPED_TRACE(body);
        ann.network().answerWith(Request::DataLoad, body);
        ann.launch();
        ann.settle();
        EXPECT_TRUE(ann.root().record == PlayerRecord());
        EXPECT_FALSE(ann.root().startUp.title().begun());
    }

    ann.start();
    EXPECT_EQ(ann.root().record.quorvelGameGoldNum, 900) << "the stored key must survive every refusal";
}

TEST_F(RecordLoad, AcceptsABalanceThatALostGainLeftBelowZero) {
    support::Player ann(world);
    ann.post(Request::GoldMinus, {{"gd", "-30"}});
    ann.start();
    EXPECT_EQ(ann.root().record.quorvelGameGoldNum, -30);
    EXPECT_FALSE(ann.root().wallet.canAfford({.gold = 1}));
}

TEST_F(RecordLoad, CountsThievesOnceAndKeepsTheEvent) {
    support::World eventful({.config = {.event = {{"EventTitle2Ko", "축제"}, {"EventTitle2En", "Fair"}}}});
    support::Player ann(eventful);
    for (const char* nickname : {"Bo", "Cy"}) {
        support::Player thief(eventful, {.nickname = nickname});
        // The server hears of a theft only from a thief who has opened the vault.
        thief.post(Request::JewelStealUserPwCheck, {{"uid", std::to_string(ann.uid())}, {"pw", "42"}});
        thief.post(Request::JewelStealLog,
                   {{"uid", std::to_string(ann.uid())}, {"sn", "1"}, {"tid", std::to_string(thief.uid())}});
    }
    ann.start();
    const News& news = ann.root().news;
    ASSERT_EQ(news.stealJewelArray.size(), 2U);
    EXPECT_EQ(news.stealJewelArray[1].nick, "Cy");
    EXPECT_TRUE(news.isGameEventNum);
    EXPECT_EQ(ann.root().say(news.gameEvents[2].title()), "Fair");
    EXPECT_TRUE(ann.root().popups.isOpen());

    ann.restart();
    EXPECT_EQ(ann.root().achievements.progress(Achievement::TimesRobbed), 2);
    EXPECT_EQ(ann.root().achievements.progress(Achievement::HelpsReceived), 0);
    EXPECT_FALSE(ann.root().popups.isOpen());
}

TEST_F(RecordLoad, DealsCopperMissionsUntilTheFirstChapterIsDone) {
    support::Player ann(world, {.machines = {1, 1, 1, 1}, .chaptersLeft = {1}});
    ann.launch();
    ann.settle();
    const auto sent = ann.network().sent(Request::MissionRegister);
    ASSERT_EQ(sent.size(), 5U);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]["sl"], std::to_string(i + 1));
        EXPECT_EQ(sent[i]["ty"] + " " + sent[i]["cn"] + " " + sent[i]["ex"] + " " + sent[i]["gd"], "1 5 35 20");
    }

    ann.root().store.saveIsTutorialArray(Chapter::Welcome);
    ann.network().clearLog();
    ann.launch();
    ann.settle();
    EXPECT_EQ(ann.network().count(Request::MissionRegister), 0);
}

TEST_F(RecordLoad, ALaterMissionSetFollowsLevelAndMachinesAndReportsALostSlot) {
    support::Player ann(world, {.level = 6, .machines = {1, 1, 1}});
    ann.start();
    std::vector<bool> reports;
    ann.network().loseRequests(Request::MissionRegister);
    for (int set = 0; set < 6; ++set) {
        missionCreateProc(ann.root(), [&](bool allRegistered) { reports.push_back(allRegistered); });
        ann.settle();
    }
    EXPECT_THAT(reports, testing::ElementsAre(false, true, true, true, true, true));

    std::set<std::string> drawn;
    for (const support::Sent& slot : ann.network().sent(Request::MissionRegister)) {
        drawn.insert(slot["ty"] + " " + slot["cn"] + " " + slot["ex"] + " " + slot["gd"]);
    }
    EXPECT_THAT(drawn, testing::ElementsAre("1 8 56 32", "2 8 64 64", "3 8 72 96"));
}

TEST_F(RecordLoad, OnlyAnAccountThatWasMadeReplacesWhatTheDeviceHeld) {
    support::Player ann(world, {.store = {{"adverCountNum", 4}, {"isQVSoundNum", 0}}});
    ann.start();
    const LocalStore& store = ann.root().store;
    const std::string oldKey = store.quorvelGameUserKey;
    const auto makeAccount = [&] {
        zkQuorvelGameIDMake(ann.root(), "Bo", "07", [](const Answer&) {});
        ann.settle();
    };

    ann.network().answerWith(Request::IDMake, R"({"result":"ok","key":""})");
    makeAccount();
    EXPECT_EQ(store.quorvelGameUserKey, oldKey);
    EXPECT_EQ(store.adverCountNum, 4);

    makeAccount();
    EXPECT_EQ(store.adverCountNum, 0);
    EXPECT_TRUE(store.isQVSoundNum);
    EXPECT_FALSE(store.chapterDone(Chapter::Welcome));
    ann.launch();
    ann.settle();
    EXPECT_EQ(ann.root().record.quorvelGameNickName, "Bo");
    EXPECT_EQ(ann.root().record.quorvelGameVaultPN, "07");
}

} // namespace
