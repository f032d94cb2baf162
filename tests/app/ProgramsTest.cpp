/*
 * Starts the real game, driver and server programs and judges them by their output, exit code and
 * HTTP status; the settings reader alone is called directly. The fixture writes input and settings
 * into a scratch folder and collects the lines that a program prints. Each server gets a database
 * file of its own, so no test depends on what another has stored.
 */
#include "app/Settings.h"
#include "harness/Process.h"
#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"
#include "platform/Files.h"
#include "protocol/Protocol.h"

#include <gmock/gmock.h>

#include <fstream>

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

/// Runs the real programs, from a working directory that is not the project's.
class Programs : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(scratch.file(name)) << content;
        return scratch.file(name);
    }

    // `env -C /` changes the directory before the program starts, so file options need absolute
    // paths. exitCode belongs to the latest run and is overwritten by the next.
    Words run(const char* program, const Words& options, const std::string& input = "") {
        Words command{"env", "-C", "/", program};
        command.insert(command.end(), options.begin(), options.end());
        harness::Process process(command, {.input = write("input", input), .readErrors = true});
        Words lines = process.readLines();
        exitCode = process.wait();
        return lines;
    }

    harness::ScratchFolder scratch;
    int exitCode = 0;
};

TEST_F(Programs, TakeSettingsOverTheDefaults) {
    const Settings settings = readSettings(
        write("own.json", R"({"gameServerBaseAddress": "https://example.org/", "rewardedVideoAdverts": "fail"})"));
    using enum platform::HouseAds::Behaviour;
    // The slash at the end of the address is dropped.
    EXPECT_EQ(settings.game.gameServerBaseAddress, "https://example.org");
    // The single word "fail" makes two adverts load and the third fail.
    EXPECT_THAT(settings.adverts, ElementsAre(Loads, Loads, FailsToLoad));
    // A setting that the file doesn't mention keeps its default.
    EXPECT_EQ(settings.game.noWordList.size(), 20);
}

TEST_F(Programs, AnswerBadInputWithOneClearLine) {
    int files = 0;
    const auto settings = [&](const char* content) {
        // The whole table is built before the first program runs, so each case needs its own file
        // name; with a shared one, all would read the content written last.
        return Words{"--settings", write(std::to_string(++files), content)};
    };
    // Some values are well formed but impossible: February has no 30th, and nothing can be created
    // below /dev/null, which is not a folder.
    const std::vector<std::tuple<const char*, Words, const char*>> cases{
        {GAME_PROGRAM, {"--nonsense"}, "--nonsense"},
        {GAME_PROGRAM, {"--server", "ftp://example.org"}, "--server must be an http"},
        {GAME_PROGRAM, {"--settings", "/missing.json"}, "/missing.json"},
        {GAME_PROGRAM, settings("{"), "JSON"},
        {GAME_PROGRAM, settings(R"({"bannerId": "x"})"), R"("bannerId" is no setting)"},
        {GAME_PROGRAM, settings(R"({"noWordList": [1]})"), "noWordList"},
        {GAME_PROGRAM, settings(R"({"tutorialPassword": "123"})"), "two digits"},
        {GAME_PROGRAM, settings(R"({"socialMediaLink": "file:///etc"})"), "socialMediaLink"},
        {GAME_PROGRAM, settings(R"({"bannerAdverts": "sometimes"})"), "unsupported"},
        {GAME_PROGRAM, {"--store", "/dev/null/store"}, "/dev/null/store"},
        {DRIVER_PROGRAM, {"--clock", "2025-02-30 12:00:00"}, "--clock"},
        {DRIVER_PROGRAM, {"--size", "800"}, "--size"},
    };
    for (const auto& [program, options, complaint] : cases) {
        // ElementsAre with one matcher allows exactly one line, so a second message would fail the
        // case.
        EXPECT_THAT(run(program, options), ElementsAre(AllOf(StartsWith("quorvel"), HasSubstr(complaint))));
        EXPECT_GT(exitCode, 0) << complaint;
    }
}

TEST_F(Programs, TheServerRefusesTheGamesReservedNicknamesUnlessItsConfigNamesOthers) {
    const auto create = [](const harness::ServerProcess& server, const std::string& nickname) {
        harness::Socket socket(server.port());
        const backend::Request request{.path = std::string(protocol::path(protocol::Request::IDMake)),
                                       .body = "pn=07&ni=" + nickname};
        return socket.post(request).value().status;
    };
    const harness::ServerProcess plain(scratch.file("plain.sqlite"));
    // %D0%86 is the UTF-8 form of the Cyrillic letter, so the match must see through look-alikes
    // as well as capitals.
    EXPECT_EQ(create(plain, "QUORVEL%20M%D0%86NE"), 400) << "with a Cyrillic І";
    // One letter longer than the reserved name, and accepted: a reserved name does not block names
    // that merely begin with it.
    EXPECT_EQ(create(plain, "Quorvel%20Miner"), 200);

    const std::string config = write("config.json", R"({"noWordList": ["Quorvel Miner"]})");
    // A separate database, since "Quorvel Miner" already exists in the first and could be refused
    // for that reason instead.
    const harness::ServerProcess own(scratch.file("own.sqlite"), {.config = config});
    EXPECT_EQ(create(own, "Quorvel%20Miner"), 400);
    // The configured list replaces the default one, so the name refused above is now free.
    EXPECT_EQ(create(own, "QUORVEL%20MINE"), 200);
}

TEST_F(Programs, TheDriverAnswersEachLineWithOneLineOfJson) {
    const auto error = StartsWith(R"({"error":)");
    // Order matters: the first "sounds" empties the list that the second finds empty. A carriage
    // return at the end of a line is accepted, trailing letters after a number are not, and a path
    // may contain a space.
    const std::vector<std::pair<std::string, testing::Matcher<std::string>>> exchanges{
        {"frames 3", "{}"},
        {"tree", AllOf(HasSubstr(R"("box":[0,0,800,480])"), HasSubstr(R"("children":[)"))},
        {"press 1 2.5", "{}"},
        {"move 3 4", "{}"},
        {"release 3 4\r", "{}"},
        {"key menu", "{}"},
        {"pause", "{}"},
        {"resume", "{}"},
        {"sounds", StartsWith(R"({"sounds":[)")},
        {"sounds", R"({"sounds":[]})"},
        {"shot " + scratch.file("a shot.png"), "{}"},
        {"", error},
        {"dance", error},
        {"frames -1", error},
        {"frames 2x", error},
        {"press 1", error},
        {"key home", error},
        {"tap btn_nothing", error},
        {"shot /dev/null/x.png", error},
    };
    std::string input;
    std::vector<testing::Matcher<std::string>> answers;
    for (const auto& [command, answer] : exchanges) {
        input += command + '\n';
        answers.push_back(answer);
    }
    const harness::ServerProcess server(scratch.file("server.sqlite"));
    const Words options{"--server", "http://127.0.0.1:" + std::to_string(server.port()),
                        "--store",  scratch.file("store"),
                        "--size",   "320x200"};
    // One answer for each line in order, so a failed command neither ends the driver nor swallows
    // the next one.
    EXPECT_THAT(run(DRIVER_PROGRAM, options, input), testing::ElementsAreArray(answers));
    EXPECT_EQ(exitCode, 0);

    using namespace std::string_literals;
    // A PNG header holds width and height as four bytes each, highest first: 0x0140 is 320 and
    // 0xC8 is 200, the size asked for, though the tree still measures 800 by 480. The s suffix
    // keeps the zero bytes, at which a plain literal would end.
    EXPECT_THAT(platform::readFile(scratch.file("a shot.png")).value(), HasSubstr("IHDR\0\0\x01\x40\0\0\0\xc8"s));
}

} // namespace
} // namespace app
