#include "backend/ServerFixture.h"

#include <set>

namespace backend {
namespace {

class Stealing : public ServerFixture {
protected:
    std::multiset<int> candidates() {
        std::multiset<int> numbers;
        for (const Json answer = ask(thief, JewelStealUserLoad, {{"nu", 6}}); const Json& candidate : answer["info"]) {
            numbers.insert(candidate["uid"].get<int>());
        }
        return numbers;
    }

    const Account thief = join("Tom");
};

TEST_F(Stealing, ProposesSixOthersOrAsManyAsThereAre) {
    EXPECT_THAT(candidates(), testing::IsEmpty());
    join("Two");
    EXPECT_THAT(candidates(), testing::ElementsAre(2));
    for (int more = 0; more < 5; ++more) {
        join("More");
    }
    EXPECT_THAT(candidates(), testing::ElementsAre(2, 3, 4, 5, 6, 7));
    join("Eighth");
    EXPECT_THAT(candidates(), testing::SizeIs(6));
}

TEST_F(Stealing, ShowsATargetWithItsPasswordWrapped) {
    const Account target = join("Vera");
    ask(target, ExpLevelUpdate, {{"quorvelGameLevelNum", 12}, {"quorvelGameExpNum", 18'250}});
    ask(target, DataSave, {{"quorvelGameJewelHoldInfo", list(17, "9")}});
    ask(target, ItemSave, {{"quorvelGameVaultPN", "042"}, {"quorvelGameVaultLevelNum", 6}});

    EXPECT_EQ(ask(thief, JewelStealUserSearch, {{"uid", target.uid}})["info"],
              (Json{{"uid", target.uid}, {"nick", "Vera"}, {"level", 12}}));
    const Json vault = ask(thief, JewelStealUserDataLoad, {{"uid", target.uid}})["info"];
    EXPECT_EQ(vault["quorvelGameJewelHoldInfo"], list(17, "9"));
    EXPECT_EQ(vault["quorvelGameVaultLevelNum"], 6);
    EXPECT_THAT(vault["quorvelGameVaultPN"].get<std::string>(), testing::MatchesRegex(".{8}042.{8}"));
}

TEST_F(Stealing, FindsNobodyUnderAnUnknownNumber) {
    for (const auto kind : {JewelStealUserSearch, JewelStealUserDataLoad, JewelStealUserPwCheck, JewelStealLog}) {
        EXPECT_THAT(ask(thief, kind, {{"uid", 99}, {"pw", 0}, {"sn", 1}, {"tid", thief.uid}}), IsRefused("NotFound"));
    }
}

TEST_F(Stealing, ComparesAGuessAsANumber) {
    const auto guess = [&](const std::string& password, int number) {
        return ask(thief, JewelStealUserPwCheck, {{"uid", join("Vera", password).uid}, {"pw", number}});
    };
    EXPECT_THAT(guess("07", 7), IsOk());
    EXPECT_THAT(guess("00", 0), IsOk());
    EXPECT_THAT(guess("07", 70), IsRefused("WrongPassword"));
}

TEST_F(Stealing, ReportsATheftToOneLoadAndTakesNothing) {
    const Account target = join("Vera");
    ask(target, DataSave, {{"quorvelGameJewelHoldInfo", list(17, "9")}});
    const Json before = record(target);
    ask(thief, JewelStealLog, {{"uid", target.uid}, {"sn", 1}, {"tid", thief.uid}});

    EXPECT_EQ(load(target)["stealJewelArray"], Json::array({{thief.uid, "Tom"}}));
    EXPECT_EQ(load(target)["stealJewelArray"], Json::array());
    EXPECT_EQ(record(target), before);
}

} // namespace
} // namespace backend
