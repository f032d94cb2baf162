/*
 * Runs the server on a real file and checks what survives restarts, a kill, a full disk and SQLite
 * errors. Most tests use the in-process server, while two start a separate process on the same
 * file; some change the file through a second Database connection. The usual course is to make a
 * request fail, send it again under the same stamp and check that it counts exactly once. Status
 * 500 marks a request undone alone, and 503 a failure that undoes its whole batch.
 */
#include "backend/ServerFixture.h"

#include "backend/Database.h"
#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <exception>
#include <fstream>
#include <latch>
#include <new>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace backend {
namespace {

/// While it lives no file of this process can grow beyond a size, which to a writer looks like a full disk.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the server can answer.
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. A lowered hard limit could not be raised again by an
        // ordinary process.
        const rlimit full{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the low limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

/// The code that the SQL function `fault()` fails with in every connection of this process. With SQLITE_OK it passes.
std::atomic<int> injectedCode = SQLITE_OK;

void fault(sqlite3_context* context, int, sqlite3_value**) {
    // The code is read once, so the value tested and the value reported are the same.
    if (const int code = injectedCode; code != SQLITE_OK) {
        sqlite3_result_error(context, "an injected fault", -1);
        // sqlite3_result_error sets the code to SQLITE_ERROR, so the wanted code has to be set
        // after it.
        sqlite3_result_error_code(context, code);
    }
}

// SQLite calls this for each connection it opens once it is registered as an automatic extension,
// which makes `fault()` known to the trigger on whichever connection runs it.
int offerFault(sqlite3* connection, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(connection, "fault", 0, SQLITE_UTF8, nullptr, fault, nullptr, nullptr);
}

class Storage : public ServerFixture {
protected:
    Storage() { options.database = file; }

    // A file that does not exist reads as an empty text.
    static std::string contents(const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path).rdbuf();
        return bytes.str();
    }

    // Adds one gold under a stamp made from `n`: the same `n` is a resend, a new `n` another gain,
    // so a player's gold should equal the number of different gains made.
    static Request gain(const Account& player, int n) {
        return request(player, GoldPlus, {{"gd", 1}}, "run-" + std::to_string(n));
    }

    // Declared before `file`, whose initializer uses it.
    const harness::ScratchFolder folder;
    const std::string file = folder.file("server.db");
};

TEST_F(Storage, KeepsRecordsResidentsAndFirstAnswersAcrossARestart) {
    options.residents = usualResidentCount;
    const Account player = join("Ann");
    const Request purchase = request(player, JewelBuyProc, {{"uid", 1}, {"sn", 1}, {"tid", player.uid}}, "run-1");
    const Response bought = server().handle(purchase);
    ASSERT_THAT(parse(bought), IsOk());
    ask(player, DataSave, {{"quorvelGameJewelHoldInfo", list(17, "9")}}, "run-3");
    const Json before = record(player);

    restart();
    // Compares the whole response, so the resend has to bring back the first answer and not just
    // another success.
    EXPECT_EQ(server().handle(purchase), bought);
    // A save stamped run-2 that arrives after run-3 is a late one. It is answered with status 200
    // but must not replace the newer list, although the restarted server can know of run-3 only
    // from the file.
    ask(player, DataSave, {{"quorvelGameJewelHoldInfo", list(17, "8")}}, "run-2");
    EXPECT_EQ(record(player), before);
    EXPECT_EQ(join("Bob").uid, player.uid + 1);
}

TEST_F(Storage, NeverHoldsAUserKey) {
    // join sends no stamp, so the account is made by hand here to send IDMake, whose answer
    // carries the key, with one.
    const Account player{1, ask({}, IDMake, {{"ni", "Ann"}, {"pn", "07"}}, "run-1")["key"]};
    ask(player, DataLoad, {}, "run-2");
    server().handle(gain(player, 3));

    // Recent writes may still be in the write-ahead log, so both files are searched. Finding "Ann"
    // shows that the player's data really is in the text searched.
    EXPECT_THAT(contents(file) + contents(file + "-wal"),
                testing::AllOf(testing::HasSubstr("Ann"), testing::Not(testing::HasSubstr(player.key))));
}

TEST_F(Storage, LosesNoAcknowledgedWriteWhenKilledUnderLoad) {
    constexpr int deviceCount = 8;
    constexpr int writesBeforeKill = 40;
    std::vector<Account> players;
    while (std::ssize(players) < deviceCount) {
        players.push_back(join("Ann"));
    }
    // Lets go of the file before the separate process opens it.
    restart();

    std::vector<int> acknowledged(deviceCount);
    {
        harness::ServerProcess process(file);
        std::latch allBusy(deviceCount);
        // Declared after the process and the latch, so the threads are joined before either is
        // destroyed and before `acknowledged` is read below.
        std::vector<std::jthread> devices;
        devices.reserve(deviceCount);
        for (int device = 0; device < deviceCount; ++device) {
            devices.emplace_back([&, device] {
                harness::Socket socket(process.port());
                // Each thread writes only its own element, so the counts need no lock.
                int& count = acknowledged[device];
                // Sends the next gain only after the last was acknowledged. A lost connection
                // gives no response, and the empty one put in its place ends the loop.
                while (socket.post(gain(players[device], count + 1)).value_or(Response{}).status == 200) {
                    // The comparison is true only at the fortieth write, so the latch goes down by
                    // 1 then and by 0 at the others.
                    allBusy.count_down(++count == writesBeforeKill);
                }
                // A device that stops early counts down here instead, so the wait below cannot
                // hang and the check of `acknowledged` reports the failure.
                allBusy.count_down(count < writesBeforeKill);
            });
        }
        allBusy.wait();
        // By now each device has its forty writes or has given up, and the others are still
        // sending when the kill comes.
        process.stop(SIGKILL);
    }

    for (int device = 0; device < deviceCount; ++device) {
        // The write that got no answer may or may not have been made; its resend settles that.
        server().handle(gain(players[device], acknowledged[device] + 1));
        EXPECT_GE(acknowledged[device], writesBeforeKill);
        // With 57 gains acknowledged, the resend of run-58 either makes it now or finds it made;
        // the gold is 58 both ways.
        EXPECT_EQ(record(players[device])["quorvilGameGoldNum"], acknowledged[device] + 1);
    }
}

TEST_F(Storage, AnswersWithAnErrorWhileTheDiskIsFullAndThenRecovers) {
    const Account player = join("Ann");
    int n = 0;
    Response last{200};
    {
        // The log may grow by 100'000 bytes from its present size, so some gains succeed before
        // one fails. The limit ends with this block.
        const FullDisk disk(std::filesystem::file_size(file + "-wal") + 100'000);
        // The bound of 1000 ends the loop even if no write ever fails.
        while (last.status == 200 && n < 1000) {
            last = server().handle(gain(player, ++n));
        }
    }
    EXPECT_THAT(last, IsRejected(503));
    // Gain `n` was the one refused, so only those before it may count.
    EXPECT_EQ(record(player)["quorvilGameGoldNum"], n - 1);

    EXPECT_THAT(parse(server().handle(gain(player, n))), IsOk());
    restart();
    EXPECT_EQ(record(player)["quorvilGameGoldNum"], n);
}

TEST_F(Storage, AnswersWithAnErrorOnceItsFileIsGone) {
    const Account player = join("Ann");
    // On POSIX systems an open file stays writable after its name is gone, so a write could seem
    // to succeed and yet be lost with the file.
    std::filesystem::remove(file);

    EXPECT_THAT(server().handle(gain(player, 1)), IsRejected(503));
}

TEST_F(Storage, UndoesARequestThatMeetsAConstraintAloneAndKeepsTheRestOfItsBatch) {
    const Account ann = join("Ann");
    const Account bob = join("Bob");
    const Account cy = join("Cy");
    const Json emptyStand = stand(bob);
    // RAISE(ABORT) undoes the refused statement but leaves the transaction open, so the neighbours
    // in the batch can still be committed.
    Database(file).runScript("CREATE TRIGGER refuse BEFORE INSERT ON boxes WHEN NEW.price = 81 "
                             "BEGIN SELECT RAISE(ABORT, 'a box that no rule allows'); END");
    const Request box = request(bob, JewelSellRegister, {{"sl", 1}, {"ty", 1}, {"cn", 5}, {"pr", 81}}, "bob-1");

    // The refused box stands between the others, and Bob's own next request has to succeed in
    // spite of it.
    const std::vector<Response> batch = server().handleTogether(
        std::vector{request(ann, GoldPlus, {{"gd", 5}}, "ann-1"), box, request(cy, GoldPlus, {{"gd", 7}}, "cy-1"),
                    request(bob, GoldPlus, {{"gd", 9}}, "bob-2")});
    EXPECT_THAT(parse(batch[0]), IsOk());
    EXPECT_THAT(batch[1], IsRejected(500));
    EXPECT_THAT(parse(batch[2]), IsOk());
    EXPECT_THAT(parse(batch[3]), IsOk());
    EXPECT_THAT(server().handle(box), IsRejected(500)) << "a resend meets the same constraint";
    EXPECT_EQ(stand(bob), emptyStand);

    // Mended, the server takes the resend as a new request, and once only.
    Database(file).runScript("DROP TRIGGER refuse");
    // The refusal was not kept as the first answer to bob-1, so the same stamp can still succeed,
    // even after bob-2.
    const Response mended = server().handle(box);
    EXPECT_THAT(parse(mended), IsOk());
    EXPECT_EQ(server().handle(box), mended);

    // A constraint that rolls the whole transaction back has undone the neighbours too.
    Database(file).runScript("CREATE TRIGGER refuse BEFORE UPDATE OF gold ON players WHEN NEW.gold - OLD.gold = 3 "
                             "BEGIN SELECT RAISE(ROLLBACK, 'a gain that no rule allows'); END");
    // Only Ann's gain of 3 meets the trigger, but Cy's gain of 1 shares the transaction that is
    // rolled back, so both have to be sent again.
    for (const Response& failed : server().handleTogether(
             std::vector{request(cy, GoldPlus, {{"gd", 1}}, "cy-2"), request(ann, GoldPlus, {{"gd", 3}}, "ann-2")})) {
        EXPECT_THAT(failed, IsRejected(503));
    }

    restart();
    // The balances 5, 9 and 7 come from the first batch alone; the gains of 1 and 3 have left no
    // trace.
    EXPECT_EQ(record(ann)["quorvilGameGoldNum"], 5);
    EXPECT_EQ(record(bob)["quorvilGameGoldNum"], 9);
    EXPECT_EQ(record(cy)["quorvilGameGoldNum"], 7);
    EXPECT_NE(stand(bob), emptyStand);
}

TEST_F(Storage, FailsTheBatchOnAFaultThatMayPassAndUndoesARequestAloneOnItsOwn) {
    const struct {
        const char* name;
        /// That a statement of the rule fails with.
        int code = SQLITE_OK;
        /// From the rule's code.
        std::exception_ptr thrown;
        int status;
    } faults[] = {
        {"a constraint", SQLITE_CONSTRAINT_CHECK, {}, 500},
        {"a unique key", SQLITE_CONSTRAINT_UNIQUE, {}, 500},
        {"a type", SQLITE_MISMATCH, {}, 500},
        {"a value too big", SQLITE_TOOBIG, {}, 500},
        {"a value that a function refuses", SQLITE_ERROR, {}, 500},
        {"a parameter out of range", SQLITE_RANGE, {}, 500},
        {"a misuse", SQLITE_MISUSE, {}, 500},
        {"a fault in the rule", SQLITE_OK, std::make_exception_ptr(std::out_of_range("entry 18 of 17")), 500},
        {"a full disk", SQLITE_FULL, {}, 503},
        {"a write error", SQLITE_IOERR_WRITE, {}, 503},
        {"a sync error", SQLITE_IOERR_FSYNC, {}, 503},
        {"a busy file", SQLITE_BUSY, {}, 503},
        {"a stale snapshot", SQLITE_BUSY_SNAPSHOT, {}, 503},
        {"a locked table", SQLITE_LOCKED, {}, 503},
        {"a damaged file", SQLITE_CORRUPT, {}, 503},
        {"a damaged index", SQLITE_CORRUPT_INDEX, {}, 503},
        {"a foreign file", SQLITE_NOTADB, {}, 503},
        {"memory in SQLite", SQLITE_NOMEM, {}, 503},
        {"a file that cannot be opened", SQLITE_CANTOPEN, {}, 503},
        {"a read-only file", SQLITE_READONLY, {}, 503},
        {"a moved file", SQLITE_READONLY_DBMOVED, {}, 503},
        {"a locking protocol", SQLITE_PROTOCOL, {}, 503},
        {"a malfunction", SQLITE_INTERNAL, {}, 503},
        {"an abort", SQLITE_ABORT, {}, 503},
        {"memory in the rule", SQLITE_OK, std::make_exception_ptr(std::bad_alloc()), 503},
    };
    // Has to come before the first join, because only connections opened afterwards get the
    // function.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(offerFault));
    std::exception_ptr thrown;
    Request faulty;
    // Set before the first join too, since that starts the server with it.
    afterRule = [&](const Request& request) {
        // The bodies differ in the amount, 13 against 5, so the exception strikes Bob's request
        // and spares Ann's.
        if (thrown && request.body == faulty.body) {
            std::rethrow_exception(thrown);
        }
    };
    const Account ann = join("Ann");
    const Account bob = join("Bob");
    // The trigger stays for the whole test and lets a gain of 13 pass whenever `injectedCode` is
    // SQLITE_OK.
    Database(file).runScript("CREATE TRIGGER fault BEFORE UPDATE OF gold ON players WHEN NEW.gold - OLD.gold = 13 "
                             "BEGIN SELECT fault(); END");
    const auto gold = [&](const Account& player) { return record(player)["quorvilGameGoldNum"].get<int>(); };

    int n = 0;
    for (const auto& row : faults) {
        const int annBefore = gold(ann);
        const int bobBefore = gold(bob);
        ++n;
        faulty = request(bob, GoldPlus, {{"gd", 13}}, "run-" + std::to_string(n));
        // Ann's gain comes first, so a batch that fails has an earlier change to undo. Both may
        // use the same stamp because their senders differ.
        const std::vector batch{request(ann, GoldPlus, {{"gd", 5}}, "run-" + std::to_string(n)), faulty};
        injectedCode = row.code;
        thrown = row.thrown;
        const std::vector<Response> answers = server().handleTogether(batch);
        // Both faults are switched off before the resends below, which meet the same trigger and
        // hook again.
        injectedCode = SQLITE_OK;
        thrown = nullptr;

        EXPECT_THAT(answers[1], IsRejected(row.status)) << row.name;
        // With 500 only Bob's request is undone and Ann's 5 gold stay; with 503 hers is undone as
        // well.
        EXPECT_EQ(answers[0].status, row.status == 500 ? 200 : 503) << row.name;
        EXPECT_EQ(gold(bob), bobBefore) << row.name;
        EXPECT_EQ(gold(ann), annBefore + (row.status == 500 ? 5 : 0)) << row.name;

        // Once the fault has passed, each of them is made, and once only.
        for (const Response& resent : server().handleTogether(batch)) {
            EXPECT_THAT(parse(resent), IsOk()) << row.name;
        }
        // Each row adds 13 to Bob and 5 to Ann in the end, whichever of the two needed the resend.
        EXPECT_EQ(gold(bob), bobBefore + 13) << row.name;
        EXPECT_EQ(gold(ann), annBefore + 5) << row.name;
    }
}

TEST_F(Storage, KeepsNoBalanceBeyondWhatTheGameReads) {
    const Account player = join("Ann");
    restart();
    // Puts both balances one step outside fifteen digits, cash below and gold above.
    Database(file).runScript("UPDATE players SET cash = -1000000000000000, gold = 1000000000000000");

    // The amounts are signed and added, also in the Minus requests. This gain and the cash loss
    // after it would lead further out and are refused, while the two after them lead back by one:
    // 1'000'000'000'000'000 - 1 is the gold expected at the end.
    EXPECT_THAT(server().handle(request(player, GoldPlus, {{"gd", 1}})), IsRejected(400));
    EXPECT_THAT(server().handle(request(player, CashMinus, {{"dr", -1}})), IsRejected(400));
    EXPECT_THAT(ask(player, GoldMinus, {{"gd", -1}}), IsOk());
    EXPECT_THAT(ask(player, CashPlus, {{"dr", 1}}), IsOk());
    EXPECT_EQ(record(player)["quorvilGameGoldNum"], 999'999'999'999'999);
}

TEST_F(Storage, RefusesToStartOnAFileThatIsNotItsOwnAndLeavesItAlone) {
    // Creates a proper file of the server's own, which is then closed and given another version
    // number.
    server();
    restart();
    Database(file).runScript("PRAGMA user_version = 2");
    Database(folder.file("foreign.db")).runScript("CREATE TABLE notes (text)");
    std::ofstream(folder.file("letter.txt")) << "Dear reader, this is no database.";

    for (const char* name : {"server.db", "foreign.db", "letter.txt", "missing/folder.db"}) {
        const std::string path = folder.file(name);
        const std::string before = contents(path);
        // The message has to begin with the path, so that it tells which file was refused.
        EXPECT_THAT([&] { GameServer({.database = path}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(path)));
        // For the missing folder both texts are empty, so this also shows that no file was created
        // there.
        EXPECT_EQ(contents(path), before) << name;
    }
}

TEST_F(Storage, IsClosedCleanlyOnSigterm) {
    harness::ServerProcess process(file);
    // Stays open through the stop, so the server has to end properly with a client still
    // connected.
    harness::Socket open(process.port());
    EXPECT_THAT(parse(open.post(request({}, IDMake, {{"ni", "Ann"}, {"pn", "07"}})).value()), IsOk());

    EXPECT_EQ(process.stop(SIGTERM), 0);
    // SQLite removes the log when the last connection closes in order, so a log left behind would
    // show that the database was not closed.
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    // The in-process server opens the file only now, after the other process has ended; Ann was
    // number 1.
    EXPECT_EQ(join("Bob").uid, 2) << "there are no residents unless asked for";
}

} // namespace
} // namespace backend
