#include "backend/ServerFixture.h"

#include <set>

namespace backend {
namespace {

class BadInput : public ServerFixture {
protected:
    Json everything() {
        return {record(player),
                record(other),
                stand(player),
                ask(player, MissionLoad),
                ask(player, HotplaceJewelSaleLoad),
                ask(player, JewelStealUserSearch, {{"uid", 3}})};
    }

    const Account player = join("Ann");
    const Account other = join("Bob");
    harness::Traffic traffic{1, 2};
};

TEST_F(BadInput, NeedsTheActingPlayersKey) {
    const std::set looks{JewelSellLoad, MissionLoad, JewelStealUserDataLoad, JewelStealUserSearch,
                         JewelStealUserPwCheck};
    const Json before = everything();
    for (const auto& [kind, path] : protocol::routes) {
        if (!protocol::isNumbered(kind)) {
            continue;
        }
        Request forged = traffic.request(kind, player);
        for (const std::string& authorization : {std::string(), std::string("Bearer "), "Bearer 0" + player.key}) {
            forged.authorization = authorization;
            EXPECT_THAT(server().handle(forged), IsRejected(401)) << path;
        }
        forged.authorization = "Bearer " + other.key;
        EXPECT_EQ(server().handle(forged).status, looks.contains(kind) ? 200 : 403) << path;
    }
    EXPECT_THAT(server().handle(request({.key = "unknown"}, DataLoad)), IsRejected(401));
    EXPECT_EQ(everything(), before);
}

TEST_F(BadInput, NeedsEveryVariableOfEveryKind) {
    for (const auto& [kind, path] : protocol::routes) {
        const Request sound = traffic.request(kind, player);
        for (std::size_t equals = 0; (equals = sound.body.find('=', equals + 1)) != std::string::npos;) {
            Request renamed = sound;
            renamed.body.insert(equals, "x");
            EXPECT_THAT(server().handle(renamed), IsRejected(400)) << path << ' ' << renamed.body;
        }
        EXPECT_EQ(server().handle(sound).status, 200) << path;
    }
}

TEST_F(BadInput, RejectsImpossibleValuesAndChangesNothing) {
    struct Case {
        protocol::Request kind;
        Variables sound;
        std::string variable;
        std::vector<Json> impossible;
    };
    const Variables box{{"sl", 1}, {"ty", 1}, {"cn", 5}, {"pr", 80}};
    const Variables mission{{"sl", 1}, {"ty", 1}, {"cn", 5}, {"ex", 35}, {"gd", 20}};
    const Case cases[] = {
        {IDMake, {{"pn", "07"}}, "ni", {"", "seventeen letters", "a\nb", std::string("a\0b", 3)}},
        {IDMake, {{"pn", "07"}}, "ni", {"\xff", "\xea\xb4", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}},
        {IDMake,
         {{"pn", "07"}},
         "ni",
         {" ", "\u3000 \u3164", "\u200b", "\ufeff", "\uffff", "Bo\xc2\x85", "\u202eniamoD", "Ann\u200b", "a\tb",
          "a\u200db", "\U000E0067\U000E007F"}},
        {IDMake, {{"ni", "Cy"}}, "pn", {"", "7", "123", "-1", "ab"}},
        {CashPlus, {}, "dr", {-1, "", "1.5", "1e3", " 1", "1 OR 1", "99999999999999999999"}},
        {CashMinus, {}, "dr", {1, "-9223372036854775808"}},
        {GoldPlus, {}, "gd", {-1, "9223372036854775807"}},
        {GoldMinus, {}, "gd", {1}},
        {ExpLevelUpdate, {{"quorvelGameExpNum", 5}}, "quorvelGameLevelNum", {0, 21, ""}},
        {ExpLevelUpdate, {{"quorvelGameLevelNum", 5}}, "quorvelGameExpNum", {-1, ""}},
        {DataSave,
         {{"quorvelGameJewelHoldInfo", list(17, "5")}},
         "quorvelGameGemHoldInfo",
         {list(16, "1"), list(18, "1"), list(17, "-1"), list(17, ""), list(17, "x"), list(17, "1") + ',',
          list(17, "100000001")}},
        {DataSave, {}, "costumeEquipInfoArray", {"6,0,0,0,0", "0,1,0,0,0"}},
        {DataSave, {}, "achievementProgressInfoArray", {list(15, "100000001")}},
        {DataSave, {}, "achievementLevelInfoArray", {list(15, "7", "1"), list(15, "0", "1")}},
        {TimeSave, {}, "quorvelGameMineTimeInfo", {list(17, "soon"), list(17, "2031-03-09"), list(5, "0")}},
        {ItemSave, {}, "quorvelGameVaultPN", {"1", "12345", "1a"}},
        {ItemSave, {{"quorvelGameVaultPN", "99"}}, "quorvelGameVaultLevelNum", {0, 10}},
        {ItemSave, {}, "quorvelGameCraftInfo", {list(17, "11")}},
        {ItemSave, {}, "costumeCapHoldInfoArray", {list(10, "2")}},
        {ItemSave, {}, "quorvelGameMineItemHoldInfo", {list(10, "100000001")}},
        {HotplaceRegister, {}, "ty", {0, 4}},
        {JewelSellRegister, box, "sl", {0, 5}},
        {JewelSellRegister, box, "ty", {0, 18}},
        {JewelSellRegister, box, "cn", {4, 11}},
        {JewelSellRegister, box, "pr", {0, -80}},
        {JewelBuyProc, {{"sn", 1}, {"tid", player.uid}}, "uid", {player.uid, -1}},
        {MissionRegister, mission, "sl", {0, 6}},
        {MissionRegister, mission, "cn", {0, 21}},
        {MissionRegister, mission, "gd", {-1}},
        {JewelStealUserLoad, {}, "nu", {0, 1000}},
        {JewelStealUserPwCheck, {}, "pw", {-7, 10'000}},
        {JewelStealLog, {{"sn", 1}, {"tid", player.uid}}, "uid", {player.uid}},
    };

    const Json before = everything();
    for (auto [kind, variables, variable, impossible] : cases) {
        for (const Json& value : impossible) {
            variables[variable] = value;
            const Request bad = request(player, kind, variables);
            EXPECT_THAT(server().handle(bad), IsRejected(400)) << bad.path << ' ' << bad.body;
        }
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(BadInput, SpoilsNothingThatIsCommittedWithIt) {
    const Request sound = request(player, GoldPlus, {{"gd", 1}});
    std::vector<std::pair<Request, int>> cases{{{"/Steal/func_No9", sound.body, sound.authorization}, 404}};
    for (const char* ending : {"&gd=1", "&x", "&x=%", "&x=%4", "&x=%zz", "&x=%-1"}) {
        cases.push_back({{sound.path, sound.body + ending, sound.authorization}, 400});
    }
    for (const char* stamp : {"run", "-1", "run-", "run-x"}) {
        cases.push_back({{sound.path, sound.body, sound.authorization, stamp}, 400});
    }
    cases.push_back({{sound.path, sound.body + "&x=" + std::string(maxBodySize, 'x'), sound.authorization}, 413});

    for (const auto& [bad, status] : cases) {
        EXPECT_THAT(server().handleTogether(std::vector{sound, bad, sound})[1], IsRejected(status));
    }
    EXPECT_EQ(record(player)["quorvilGameGoldNum"], 2 * cases.size());
}

TEST_F(BadInput, NeverBreaksTheServerHoweverARequestIsMangled) {
    const std::string splinters[] = {"", "&", "=", "%", ",", "-", "0", "9", "%00", "%FF", "'", "\"", "99999999999"};
    for (int n = 1; n <= 3000; ++n) {
        Request mangled = traffic.request(protocol::routes[n % protocol::routes.size()].request, player);
        mangled.idempotencyKey = "run-" + std::to_string(n);
        std::string* const parts[] = {&mangled.path, &mangled.authorization, &mangled.idempotencyKey};
        std::string& part = n % 7 == 0 ? *parts[traffic.roll(0, 2)] : mangled.body;
        for (auto cuts = traffic.roll(1, 3); cuts > 0; --cuts) {
            const std::string& splinter = splinters[traffic.roll(0, std::ssize(splinters) - 1)];
            const auto length = traffic.roll(0, 2);
            part.replace(traffic.roll(0, std::ssize(part)), length, splinter);
        }

        const Response response = server().handle(mangled);
        ASSERT_LT(response.status, 500) << mangled.path << ' ' << mangled.body;
        ASSERT_THAT(parse(response)["result"], testing::AnyOf("error", response.status == 200 ? "ok" : "error"));
    }
    EXPECT_THAT(load(player), IsOk());
}

} // namespace
} // namespace backend
