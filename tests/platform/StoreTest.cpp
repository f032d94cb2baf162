#include "harness/ScratchFolder.h"
#include "platform/FileStore.h"
#include "platform/Files.h"
#include "platform/Outgoing.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class StoreFile : public testing::Test {
protected:
    Json stored(std::string_view key) const { return Json::parse(readFile(file).value()).value()[key]; }

    harness::ScratchFolder scratch;
    const std::string folder = scratch.file("data");
    const std::string file = folder + "/game.json";
    FileStore store{folder};
};

TEST_F(StoreFile, IsWrittenOnlyOnceSomethingIsSetAndOnlyForItsOwner) {
    store.open("game");
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.empty());
    EXPECT_FALSE(fs::exists(file));

    store.set("count", 1);
    store.set("list", Json::Array{"쿼벨", "\"\n"});
    store.set("count", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    FileStore nextLaunch(folder);
    nextLaunch.open("game");
    EXPECT_EQ(nextLaunch.get("count").integer(), 2);
    EXPECT_EQ(nextLaunch.get("list").dump(), R"(["쿼벨","\"\n"])");
    EXPECT_TRUE(nextLaunch.get("missing").isNull());
}

TEST_F(StoreFile, StaysWholeWhenTheAppIsKilledInTheMiddleOfWriting) {
    store.open("game");
    store.set("key", "old");
    store.flush();
    const auto writeUntilKilled = [this] {
        const rlimit noCore{0, 0};
        const rlimit fewBytes{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        store.set("key", std::string(5000, 'n'));
        store.flush();
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(stored("key").text(), "old");
}

TEST_F(StoreFile, IsWrittenLaterWhenWritingFailed) {
    store.open("game");
    store.set("key", "precious");
    fs::remove(folder);
    EXPECT_FALSE(store.flush());
    fs::create_directory(folder);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(stored("key").text(), "precious");
}

/// Notes what is posted, and answers it when told.
struct PostingNetwork final : Http {
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
        posted.push_back(request.url);
        answers.push_back(std::move(done));
    }
    std::vector<std::string> posted;
    std::vector<std::function<void(const HttpResponse&)>> answers;
};

TEST_F(StoreFile, LetsARequestLeaveOnlyOnceWhatWasSetWithItIsKept) {
    PostingNetwork network;
    Outgoing outgoing(store, network);
    store.open("game");
    store.set("letter", "first");
    outgoing.post({"first"}, [this, &outgoing](const HttpResponse&) {
        store.set("letter", "answered");
        outgoing.post({"second"}, [](const HttpResponse&) {});
    });
    EXPECT_TRUE(network.posted.empty());

    fs::remove(folder);
    EXPECT_FALSE(outgoing.settle());
    EXPECT_TRUE(network.posted.empty()) << "its letter is not on the disk";
    fs::create_directory(folder);
    EXPECT_TRUE(outgoing.settle());
    EXPECT_EQ(stored("letter").text(), "first");
    EXPECT_THAT(network.posted, testing::ElementsAre("first"));

    // An answer is an event of its own, settled as its handler returns.
    network.answers.front()({200, "{}"});
    EXPECT_EQ(stored("letter").text(), "answered");
    EXPECT_THAT(network.posted, testing::ElementsAre("first", "second"));
    EXPECT_EQ(outgoing.held(), 0U);
}

TEST_F(StoreFile, IsSetAsideEachTimeItIsDamaged) {
    const std::vector<std::string> damaged{R"({"key": "prec)", "", "[1]"};
    for (const std::string& content : damaged) {
        std::ofstream(file) << content;
        store.open("game");
        EXPECT_TRUE(store.empty());
        store.set("key", "new");
        store.flush();
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(index + 1)), damaged[index]);
    }
}

TEST_F(StoreFile, ThatCannotBeReadStopsTheLaunch) {
    fs::create_directory(file);
    EXPECT_THROW(store.open("game"), std::runtime_error);
}

TEST(JsonValues, ReadAsWholeNumbersOnlyWhenTheyAreExactlyThat) {
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases{
        {"-7", -7},       {R"("007")", 7}, {"3.0", 3},   {"3.5", {}},
        {R"("12x")", {}}, {R"("")", {}},   {"true", {}}, {"18446744073709551615", {}},
        {"1e300", {}},    {"[1]", {}},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(Json::parse(text).value().integer(), number) << text;
    }
}

TEST(JsonValues, AreRefusedWhenMalformedOrAbsurdlyDeep) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{} x"), std::string("\"\xff\""), deep}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
    }
}

} // namespace
} // namespace platform
