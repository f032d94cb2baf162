/*
 * Checks the record the server stores for a player: its defaults after joining, which nicknames it
 * accepts, and how saves and amounts change it. Saves replace the fields they carry, while gold
 * and cash requests add to a balance. Most checks send requests and then compare the whole record,
 * so a change to a field that should have stayed alone fails as well.
 */
#include "app/Settings.h"
#include "backend/Nicknames.h"
#include "backend/ServerFixture.h"

namespace backend {
namespace {

using StoredRecord = ServerFixture;

TEST_F(StoredRecord, StartsWithTheDefaults) {
    // The nickname has 16 syllables, which take 48 bytes in UTF-8, so a limit counted in bytes
    // could cut it. The password "07" keeps its leading zero only as text.
    const Account player = join("열여섯글자짜리긴이름을가진광부님", "07");

    EXPECT_GE(player.key.size(), 32U);
    // The comparison covers the whole object, so a field that is added, dropped or given another
    // default has to be changed here too. The uid of 1 is that of the first account on a fresh
    // server.
    EXPECT_EQ(record(player), (Json{{"uid", 1},
                                    {"skey", player.key},
                                    {"nick", "열여섯글자짜리긴이름을가진광부님"},
                                    {"quorvelGameCashNum", 0},
                                    {"quorvilGameGoldNum", 0},
                                    {"quorvelGameLevelNum", 1},
                                    {"quorvelGameExpNum", 0},
                                    {"costumeEquipInfoArray", "1,0,0,0,0"},
                                    {"quorvelGameJewelHoldInfo", list(17, "0")},
                                    {"quorvelGameMaterialHoldInfo", list(17, "0")},
                                    {"quorvelGameGemHoldInfo", list(17, "0")},
                                    {"achievementLevelInfoArray", list(15, "1", "1")},
                                    {"achievementProgressInfoArray", list(15, "0")},
                                    {"quorvelGameCraftTimeInfo", list(17, "", "")},
                                    {"quorvelGameMineTimeInfo", list(17, "", "")},
                                    {"quorvelGameOnedayPssTimeInfo", ",,,,"},
                                    {"quorvelGameVaultPN", "07"},
                                    {"quorvelGameVaultLevelNum", 1},
                                    {"quorvelGameCraftInfo", list(17, "1")},
                                    {"quorvelGameMineItemHoldInfo", list(10, "0")},
                                    {"quorvelGameVaultItemHoldInfo", list(10, "0")},
                                    {"costumeCapHoldInfoArray", list(10, "1")},
                                    {"costumeGlassesHoldInfoArray", list(10, "0")},
                                    {"costumeScarfHoldInfoArray", list(10, "0")}}));
    const Json answer = load(player);
    // The time is a fixed text, so the clock the server reads must not run with the real one.
    EXPECT_EQ(answer["currentDBTime"], "2031-03-09 08:05:00");
    EXPECT_EQ(answer["missionHelpArray"], Json::array());
    EXPECT_EQ(answer["stealJewelArray"], Json::array());
    EXPECT_EQ(answer["event"][0]["isGameEventNum"], 0);
}

TEST_F(StoredRecord, KeepsANicknameThatShowsAndRefusesOneThatShowsNothingHidesTextOrIsReserved) {
    // The Reserved rows depend on this list. It comes from the app's own settings, so the test
    // judges nicknames by the words the game is set up with.
    options.config.noWordList = app::readSettings().game.noWordList;
    for (const auto& [nickname, verdict, what] : nicknames::judged) {
        const Response answer = server().handle(request({}, IDMake, {{"ni", nickname}, {"pn", "07"}}));
        if (verdict == nicknames::Readable) {
            // A fatal check, because the next line needs the key that only an accepted request
            // returns. A failure here ends the test and leaves the later rows untried.
            ASSERT_EQ(answer.status, 200) << what;
            // The nickname must come back byte for byte: " Bo " keeps its blanks. The key alone is
            // enough to find the record.
            EXPECT_EQ(record({.key = parse(answer).at("key")})["nick"], nickname) << what;
        } else {
            EXPECT_THAT(answer, IsRejected(400)) << what;
        }
    }
}

TEST_F(StoredRecord, TakesWhatASaveCarriesAndKeepsTheRest) {
    const Account player = join("Ann");
    const Account other = join("Bob");
    const Json untouched = record(other);
    // Each entry carries only some of the fields its kind can save. Several values would change if
    // they were parsed and written back: "0042" would lose its zeros, and neither month 0 nor 29
    // February 2031 exists, yet all must be stored as sent.
    const std::vector<std::pair<protocol::Request, Variables>> saves{
        {ExpLevelUpdate, {{"quorvelGameLevelNum", 20}, {"quorvelGameExpNum", 94'850}}},
        {DataSave, {{"costumeEquipInfoArray", "5,5,0,0,0"}, {"quorvelGameJewelHoldInfo", list(17, "400")}}},
        {DataSave, {{"quorvelGameMaterialHoldInfo", list(17, "2")}, {"quorvelGameGemHoldInfo", list(17, "3")}}},
        {DataSave, {{"achievementLevelInfoArray", list(15, "6", "1")}}},
        {DataSave, {{"achievementProgressInfoArray", list(15, "123456")}}},
        {TimeSave, {{"quorvelGameCraftTimeInfo", list(17, "2032-00-00 23:59:01")}}},
        {TimeSave, {{"quorvelGameMineTimeInfo", list(17, "2031-02-29 00:00:00", "")}}},
        {TimeSave, {{"quorvelGameOnedayPssTimeInfo", ",2031-12-04 08:00:00,,,"}}},
        {ItemSave, {{"quorvelGameVaultLevelNum", 9}}},
        {ItemSave, {{"quorvelGameVaultPN", "0042"}, {"quorvelGameCraftInfo", list(17, "10", "1")}}},
        {ItemSave, {{"quorvelGameMineItemHoldInfo", list(10, "30")}, {"quorvelGameVaultItemHoldInfo", list(10, "9")}}},
        {ItemSave, {{"costumeCapHoldInfoArray", list(10, "1", "1")}, {"costumeGlassesHoldInfoArray", list(10, "1")}}},
    };

    Json expected = record(player);
    for (const auto& [kind, variables] : saves) {
        EXPECT_THAT(ask(player, kind, variables), IsOk());
        // The expected record grows with the saves, so every round also proves that the fields
        // from earlier rounds survived.
        expected.update(variables);
        EXPECT_EQ(record(player), expected);
    }
    EXPECT_EQ(record(other), untouched);
}

TEST_F(StoredRecord, AddsUpAmountsInWhateverOrderTheyArrive) {
    const Account player = join("Ann");

    // The stamps arrive as 2, 4, 3, 1, 5. Gold falls to -3000 before the 10,000 comes in, so a
    // spend must not be refused for lack of funds, and an older stamp must still count: -3000 +
    // 10,000 + 0 = 7000, and -10 + 100 = 90.
    ask(player, GoldMinus, {{"gd", -3000}}, "run-2");
    ask(player, CashMinus, {{"dr", -10}}, "run-4");
    ask(player, CashPlus, {{"dr", 100}}, "run-3");
    ask(player, GoldPlus, {{"gd", 10'000}}, "run-1");
    ask(player, GoldPlus, {{"gd", 0}}, "run-5");

    EXPECT_EQ(record(player)["quorvilGameGoldNum"], 7000);
    EXPECT_EQ(record(player)["quorvelGameCashNum"], 90);
}

} // namespace
} // namespace backend
