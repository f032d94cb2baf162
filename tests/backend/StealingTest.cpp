/*
 * Checks what a player can see and do at another player's vault: finding targets, looking at one,
 * guessing its password and recording a theft. The requests form a chain: a right
 * JewelStealUserPwCheck has to come before JewelStealLog, from the same sender, at the same vault
 * and within a day on the fixture's clock. Each recorded theft uses up one such guess. The target
 * then hears of it through stealJewelArray in its next load.
 */
#include "backend/Database.h"
#include "backend/ServerFixture.h"
#include "harness/ScratchFolder.h"

#include <functional>
#include <set>

namespace backend {
namespace {

class Stealing : public ServerFixture {
protected:
    // A multiset keeps duplicates, so a player proposed twice would show up in the comparison.
    std::multiset<int> candidates() {
        std::multiset<int> numbers;
        // `answer` is declared in the loop's header so that it outlives the iteration over its
        // "info" part.
        for (const Json answer = ask(thief, JewelStealUserLoad, {{"nu", 6}}); const Json& candidate : answer["info"]) {
            numbers.insert(candidate["uid"].get<int>());
        }
        return numbers;
    }

    // `uid` has to be given here, since request would otherwise fill in the sender's own number;
    // the sender travels as `tid`.
    Json steal(const Account& sender, const Account& target) {
        return ask(sender, JewelStealLog, {{"uid", target.uid}, {"sn", 1}, {"tid", sender.uid}});
    }

    // Joins while the fixture is being built, so Tom is number 1 and the server is already running
    // when a test body begins.
    const Account thief = join("Tom");
};

TEST_F(Stealing, ProposesSixOthersOrAsManyAsThereAre) {
    EXPECT_THAT(candidates(), testing::IsEmpty());
    join("Two");
    EXPECT_THAT(candidates(), testing::ElementsAre(2));
    for (int more = 0; more < 5; ++more) {
        join("More");
    }
    // Two and the five Mores are six others, numbers 2 to 7, just as many as `nu` asks for.
    EXPECT_THAT(candidates(), testing::ElementsAre(2, 3, 4, 5, 6, 7));
    join("Eighth");
    // With seven others to choose from, any six will do, so only the count is checked.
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
    // The whole text has 19 characters: eight, then the password with its leading zero, then eight
    // more.
    EXPECT_THAT(vault["quorvelGameVaultPN"].get<std::string>(), testing::MatchesRegex(".{8}042.{8}"));
}

TEST_F(Stealing, FindsNobodyUnderAnUnknownNumber) {
    for (const auto kind : {JewelStealUserSearch, JewelStealUserDataLoad, JewelStealUserPwCheck, JewelStealLog}) {
        // Tom is the only player, so 99 belongs to nobody; one set of variables serves all four
        // kinds.
        EXPECT_THAT(ask(thief, kind, {{"uid", 99}, {"pw", 0}, {"sn", 1}, {"tid", thief.uid}}), IsRefused("NotFound"));
    }
}

TEST_F(Stealing, ComparesAGuessAsANumber) {
    const auto guess = [&](const std::string& password, int number) {
        // Each guess gets a new Vera with the given password: "07" equals 7 and "00" equals 0,
        // while 70 differs from 7.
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
    ASSERT_THAT(ask(thief, JewelStealUserPwCheck, {{"uid", target.uid}, {"pw", 7}}), IsOk());
    ASSERT_THAT(steal(thief, target), IsOk());

    // The first load delivers one entry, the thief's number and nickname, and thereby clears it
    // for the second load.
    EXPECT_EQ(load(target)["stealJewelArray"], Json::array({{thief.uid, "Tom"}}));
    EXPECT_EQ(load(target)["stealJewelArray"], Json::array());
    // record makes a load of its own, so it has to come after the two loads above or it would take
    // the report away from them.
    EXPECT_EQ(record(target), before);
}

TEST_F(Stealing, RecordsATheftOnlyOnceForEachRightGuessOfThatThiefAtThatVault) {
    const auto guess = [&](const Account& sender, const Account& vault, int number) {
        ask(sender, JewelStealUserPwCheck, {{"uid", vault.uid}, {"pw", number}});
    };
    const struct {
        const char* story;
        std::function<void(const Account& thief, const Account& target, const Account& other)> before;
        // How many of the three attempts succeed; they have to be the first ones.
        int records;
    } cases[] = {
        {"no guess", [](auto&...) {}, 0},
        {"a wrong guess", [&](auto& thief, auto& target, auto&) { guess(thief, target, 24); }, 0},
        {"the right guess at another vault", [&](auto& thief, auto&, auto& other) { guess(thief, other, 42); }, 0},
        {"another thief's right guess", [&](auto&, auto& target, auto& other) { guess(other, target, 42); }, 0},
        {"a right guess a day ago", [&](auto& thief, auto& target, auto&) { guess(thief, target, 42), now += 24h; }, 0},
        {"a right guess", [&](auto& thief, auto& target, auto&) { guess(thief, target, 42); }, 1},
        {"a right guess nearly a day ago",
         [&](auto& thief, auto& target, auto&) { guess(thief, target, 42), now += 23h; }, 1},
        {"two right guesses",
         [&](auto& thief, auto& target, auto&) { guess(thief, target, 42), guess(thief, target, 42); }, 2},
    };
    for (const auto& [story, before, records] : cases) {
        // New players for each case keep a guess left over from one story from serving the next,
        // while the clock stays where a story moved it.
        const Account robber = join("Rob"), target = join("Vera", "42"), other = join("Otto", "42");
        before(robber, target, other);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Json answer = steal(robber, target);
            if (attempt < records) {
                EXPECT_THAT(answer, IsOk()) << story;
            } else {
                EXPECT_THAT(answer, IsRefused("NotCracked")) << story;
            }
        }
        // Two thefts by the same robber still make a single entry, so the size is 1 for `records`
        // of 1 and of 2.
        EXPECT_EQ(load(target)["stealJewelArray"].size(), records > 0 ? 1 : 0) << story;
    }
}

TEST_F(Stealing, AnswersAResentTheftRecordAsAtFirstWithoutUsingAnotherGuess) {
    const Account target = join("Vera");
    ask(thief, JewelStealUserPwCheck, {{"uid", target.uid}, {"pw", 7}}, "run-1");
    // The same stamp makes this a resend of the guess above, which must not earn a second theft.
    ask(thief, JewelStealUserPwCheck, {{"uid", target.uid}, {"pw", 7}}, "run-1");
    // Built once and handled twice, so that body and stamp are the same both times.
    const Request theft = request(thief, JewelStealLog, {{"sn", 1}, {"tid", thief.uid}, {"uid", target.uid}}, "run-2");

    EXPECT_THAT(parse(server().handle(theft)), IsOk());
    EXPECT_THAT(parse(server().handle(theft)), IsOk());
    // This theft does not carry the stamp "run-2", so it counts as a new one and finds the only
    // guess already used.
    EXPECT_THAT(steal(thief, target), IsRefused("NotCracked")) << "a resent guess is no second guess";
}

TEST_F(Stealing, KeepsRightGuessesAcrossARestartAlsoInAFileWrittenBeforeTheyWereKept) {
    const harness::ScratchFolder folder;
    options.database = folder.file("server.db");
    // Tom's joining has started a server without this file; dropping it lets the next join open
    // the file.
    restart();
    const Account robber = join("Rob"), target = join("Vera");
    restart();
    // Runs while no server is up, so the next start meets a file that has players but no `cracks`
    // table.
    Database(options.database).runScript("DROP TABLE cracks");

    ask(robber, JewelStealUserPwCheck, {{"uid", target.uid}, {"pw", 7}});
    // Comes between guess and theft, so the guess can only be known from the file.
    restart();
    EXPECT_THAT(steal(robber, target), IsOk());
}

} // namespace
} // namespace backend
