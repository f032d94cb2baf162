#include "harness/ScratchFolder.h"
#include "platform/FileStore.h"
#include "platform/Files.h"
#include "platform/Outgoing.h"
#include "platform/Shell.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class StoreFile : public testing::Test {
protected:
    // Reads the file afresh, so it shows what is on the disk and not what the store holds in
    // memory. A missing or malformed file throws.
    Json stored(std::string_view key) const { return Json::parse(readFile(file).value()).value()[key]; }

    // Members are set up in this order, and each of the paths, and then the store, is built from
    // the one before.
    harness::ScratchFolder scratch;
    const std::string folder = scratch.file("data");
    const std::string file = folder + "/game.json";
    FileStore store{folder};
};

TEST_F(StoreFile, IsWrittenOnlyOnceSomethingIsSetAndOnlyForItsOwner) {
    store.open("game");
    // With nothing set, flushing succeeds without creating a file.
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
    // EXPECT_EXIT runs this in a child process, so neither the limits nor the death touches the
    // test itself. Writing past 1000 bytes raises SIGXFSZ, which kills the child partway through
    // the 5000, and a core limit of zero keeps it from leaving a dump.
    const auto writeUntilKilled = [this] {
        const rlimit noCore{0, 0};
        const rlimit fewBytes{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        store.set("key", std::string(5000, 'n'));
        store.flush();
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    // The old value can survive only if the new text is not written straight over the file.
    EXPECT_EQ(stored("key").text(), "old");
}

TEST_F(StoreFile, IsWrittenLaterWhenWritingFailed) {
    store.open("game");
    store.set("key", "precious");
    // fs::remove() takes away a folder only when it is empty, which it is because nothing has been
    // flushed yet. The failed flush must keep the value for the next one.
    fs::remove(folder);
    EXPECT_FALSE(store.flush());
    fs::create_directory(folder);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(stored("key").text(), "precious");
}

/// Notes what is posted, and answers it when told.
struct PostingNetwork final : Http {
    // Sends nothing: the callback is kept so that the test can choose when the answer comes.
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
        posted.push_back(request.url);
        answers.push_back(std::move(done));
    }
    std::vector<std::string> posted;
    std::vector<std::function<void(const HttpResponse&)>> answers;
};

/// Notes what the app is told of its store.
struct NotingShell final : Shell {
    // Both handlers hold a pointer to this object, so it must stay where it was built.
    NotingShell() {
        onCannotSave = [this] { told.emplace_back("cannot save"); };
        onSavingAgain = [this] { told.emplace_back("saving again"); };
    }
    void keepScreenAwake() override {}
    std::string language() const override { return "en"; }
    LocalTime localTime() const override { return {}; }
    bool openUrl(std::string_view /*url*/) override { return false; }
    void endApp() override {}

    std::vector<std::string> told;
};

TEST_F(StoreFile, LetsARequestLeaveOnlyOnceWhatWasSetWithItIsKept) {
    PostingNetwork network;
    Scheduler clock;
    NotingShell shell;
    Outgoing outgoing(store, network, clock, shell);
    store.open("game");
    store.set("letter", "first");
    // The answer both changes the store and posts again, so the second request must wait for a
    // flush that includes "answered".
    outgoing.post({"first"}, [this, &outgoing](const HttpResponse&) {
        store.set("letter", "answered");
        outgoing.post({"second"}, [](const HttpResponse&) {});
    });
    EXPECT_TRUE(network.posted.empty());

    fs::remove(folder);
    EXPECT_FALSE(outgoing.settle());
    EXPECT_THAT(shell.told, testing::ElementsAre("cannot save"));
    fs::create_directory(folder);
    // The folder is back, but the clock has not moved, so the pause still runs and no flush is
    // tried.
    EXPECT_FALSE(outgoing.settle()) << "tried again only after a pause";
    EXPECT_TRUE(network.posted.empty()) << "its letter is not on the disk";
    clock.advanceTo(Outgoing::firstPause);
    EXPECT_TRUE(outgoing.settle());
    EXPECT_EQ(stored("letter").text(), "first");
    EXPECT_THAT(network.posted, testing::ElementsAre("first"));
    EXPECT_THAT(shell.told, testing::ElementsAre("cannot save", "saving again"));

    // The answers of a frame are settled together, after the last of them.
    network.answers.front()({200, "{}"});
    // The answer's handler has run and posted, yet nothing leaves before the next settle().
    EXPECT_THAT(network.posted, testing::ElementsAre("first"));
    EXPECT_TRUE(outgoing.settle());
    EXPECT_EQ(stored("letter").text(), "answered");
    EXPECT_THAT(network.posted, testing::ElementsAre("first", "second"));
}

/// Counts the flushes, which fail while it is full.
struct FullStore final : MemoryStore {
    bool flush() override {
        ++flushes;
        return !full;
    }
    bool full = true;
    int flushes = 0;
};

TEST(StoreThatCannotBeWritten, IsTriedAtGrowingPausesAndAtOnceWhenTheAppMayStop) {
    FullStore store;
    PostingNetwork network;
    Scheduler clock;
    NotingShell shell;
    Outgoing outgoing(store, network, clock, shell);
    outgoing.post({"held"}, [](const HttpResponse&) {});

    // An event every 100 ms of the device's clock.
    std::vector<long long> tries;
    // Each failure doubles the pause, from 1 second up to 32: tries at 0, 1, 3, 7, 15, 31 and 63,
    // then at 95 and 127. The user is told once, at the first failure.
    for (Milliseconds time{0}; time <= std::chrono::seconds(130); time += Milliseconds{100}) {
        clock.advanceTo(time);
        // Comparing the counts tells a try that failed from a settle() that did nothing because of
        // the pause; both return false.
        const int before = store.flushes;
        EXPECT_FALSE(outgoing.settle());
        if (store.flushes > before) {
            tries.push_back(std::chrono::duration_cast<std::chrono::seconds>(time).count());
        }
    }
    EXPECT_THAT(tries, testing::ElementsAre(0, 1, 3, 7, 15, 31, 63, 95, 127));
    EXPECT_THAT(shell.told, testing::ElementsAre("cannot save"));
    EXPECT_TRUE(network.posted.empty());

    store.full = false;
    // The last try was at 127 seconds and the next is due at 159, so at 130 an ordinary settle()
    // still refuses. settleNow() ignores the pause.
    EXPECT_FALSE(outgoing.settle());
    EXPECT_TRUE(outgoing.settleNow());
    EXPECT_THAT(network.posted, testing::ElementsAre("held"));
    EXPECT_THAT(shell.told, testing::ElementsAre("cannot save", "saving again"));
    const int before = store.flushes;
    outgoing.settle();
    EXPECT_EQ(store.flushes, before + 1) << "once written again, every event is flushed";
}

TEST_F(StoreFile, IsSetAsideEachTimeItIsDamaged) {
    // One text is cut short, one is empty, and one is valid JSON but a list instead of an object.
    const std::vector<std::string> damaged{R"({"key": "prec)", "", "[1]"};
    for (const std::string& content : damaged) {
        // Writes over the good file that the round before has flushed, so each open() meets fresh
        // damage.
        std::ofstream(file) << content;
        store.open("game");
        EXPECT_TRUE(store.empty());
        store.set("key", "new");
        store.flush();
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        // The copies are numbered from 1, and a later one must not replace an earlier one.
        EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(index + 1)), damaged[index]);
    }
}

TEST_F(StoreFile, ThatCannotBeReadStopsTheLaunch) {
    // A folder in the file's place exists but cannot be read as a file. That must not pass for an
    // empty or damaged store, or the app would start without its data.
    fs::create_directory(file);
    EXPECT_THROW(store.open("game"), std::runtime_error);
}

TEST(JsonValues, ReadAsWholeNumbersOnlyWhenTheyAreExactlyThat) {
    // Digits in quotes count as a number, leading zeros included, and 3.0 counts as 3. A fraction,
    // an empty string, a truth value, a list or a number beyond 64 signed bits gives nothing.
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
    // The brackets match, so depth alone is the reason to refuse. A parser that calls itself for
    // each level could run out of stack at 100,000.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The others are empty, have text after the value, or contain a byte that is not valid UTF-8.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string("\"\xff\""), deep}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
    }
}

} // namespace
} // namespace platform
