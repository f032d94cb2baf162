#include "bench/ServerBench.h"

#include "backend/Database.h"
#include "backend/GameServer.h"
#include "backend/HttpServer.h"
#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"
#include "harness/Traffic.h"

#include <nlohmann/json.hpp>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;
using harness::Account;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int manyPlayers = 100'000;
constexpr int fewPlayers = 1'000;
constexpr int openConnections = 1'000;
constexpr int busyConnections = 64;
constexpr int requestsPerVisit = 50;

/// The two servers take turns, so that whatever else the machine does weighs on both.
constexpr int turns = 8;
constexpr auto turnLength = 600ms;

/// Creates the players through the server's own rules. All have saved their holdings, and some sell and ask for help.
std::vector<Account> populate(const std::string& database, int count) {
    constexpr int batchSize = 1'000;
    using enum protocol::Request;
    backend::GameServer game({.database = database});
    harness::Traffic traffic(1, count);
    std::vector<Account> accounts;
    while (std::ssize(accounts) < count) {
        std::vector<backend::Request> saves;
        for (const auto& created : game.handleTogether(std::vector(batchSize, traffic.request(IDMake, {})))) {
            const Account account{std::ssize(accounts) + 1, nlohmann::json::parse(created.body).at("key")};
            accounts.push_back(account);
            saves.push_back(traffic.request(DataSave, account));
            if (account.uid % 4 == 0) {
                saves.push_back(traffic.request(JewelSellRegister, account));
                saves.push_back(traffic.request(MissionRegister, account));
            }
        }
        game.handleTogether(saves);
    }
    return accounts;
}

/// A server with its stored players, and the devices that keep it busy. Each busy connection plays one visit of a
/// random player after another, and sends its next request as soon as it has an answer.
class LoadedServer {
public:
    LoadedServer(const std::string& database, int players)
        : accounts_(populate(database, players)), process_(database), traffic_(2, players) {}

    void connect() {
        while (std::ssize(sockets_) < openConnections) {
            sockets_.emplace_back(process_.port());
        }
    }

    void run(Clock::duration length) {
        std::vector<pollfd> waiting;
        const Clock::time_point start = Clock::now();
        for (int device = 0; device < busyConnections; ++device) {
            waiting.push_back({sockets_[device].descriptor(), POLLIN});
            send(device);
        }
        for (int unanswered = busyConnections; unanswered > 0;) {
            poll(waiting.data(), waiting.size(), -1);
            for (int device = 0; device < busyConnections; ++device) {
                if (waiting[device].revents == 0) {
                    continue;
                }
                receive(device);
                if (Clock::now() < start + length) {
                    send(device);
                } else {
                    waiting[device].fd = -1;
                    --unanswered;
                }
            }
        }
        elapsed_ += Clock::now() - start;
    }

    double requestsPerSecond() const { return static_cast<double>(waits_.size()) / elapsed_.count(); }
    double peakMegabytes() const { return process_.peakMegabytes(); }

    double waitInMilliseconds(int percentile) {
        std::ranges::sort(waits_);
        return waits_[waits_.size() * percentile / 100].count();
    }

private:
    struct Visit {
        const Account* account = nullptr;
        int run = 0;
        int sent = requestsPerVisit;
        Clock::time_point sentAt;
    };

    void send(int device) {
        Visit& visit = visits_[device];
        if (visit.sent == requestsPerVisit) {
            visit = {&accounts_[traffic_.roll(0, std::ssize(accounts_) - 1)], ++runs_, 0};
        }
        backend::Request request = traffic_.anyRequest(*visit.account);
        request.idempotencyKey = "run" + std::to_string(visit.run) + '-' + std::to_string(++visit.sent);
        visit.sentAt = Clock::now();
        sockets_[device].send(harness::httpText(request));
    }

    void receive(int device) {
        const std::optional<backend::Response> response = sockets_[device].receive();
        if (!response || response->status != 200) {
            throw std::runtime_error("the server failed a request: " + (response ? response->body : "no answer"));
        }
        waits_.emplace_back(Clock::now() - visits_[device].sentAt);
    }

    std::vector<Account> accounts_;
    harness::ServerProcess process_;
    harness::Traffic traffic_;
    std::deque<harness::Socket> sockets_;
    std::array<Visit, busyConnections> visits_;
    int runs_ = 0;
    std::vector<Milliseconds> waits_;
    Seconds elapsed_{};
};

double bareCommitsPerSecond(const std::string& file) {
    backend::Database database(file);
    database.runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                       "CREATE TABLE wallet (gold INTEGER); INSERT INTO wallet VALUES (0);");
    const Clock::time_point start = Clock::now();
    int commits = 0;
    for (; Clock::now() < start + 1s; ++commits) {
        database.run("UPDATE wallet SET gold = gold + 1");
    }
    return commits / Seconds(Clock::now() - start).count();
}

double firstStartInMilliseconds(const std::string& file) {
    const Clock::time_point start = Clock::now();
    backend::GameServer game({.database = file, .residents = backend::usualResidentCount});
    game.handle(harness::Traffic(1, 1).request(protocol::Request::IDMake, {}));
    return Milliseconds(Clock::now() - start).count();
}

} // namespace

void measureServer(Report& report) {
    backend::HttpServer::allowManyConnections();
    const harness::ScratchFolder folder;
    report.heading("Server, 1,000 connections of which 64 are busy");

    LoadedServer many(folder.file("many.db"), manyPlayers);
    LoadedServer few(folder.file("few.db"), fewPlayers);
    many.connect();
    few.connect();
    for (int turn = 0; turn < turns; ++turn) {
        many.run(turnLength);
        few.run(turnLength);
    }

    report.atLeast("requests a second, 100,000 players stored", many.requestsPerSecond(), 5'000);
    report.atMost("milliseconds within which 99% are answered", many.waitInMilliseconds(99), 50);
    report.atMost("peak memory in MB", many.peakMegabytes(), 100);
    report.note("requests a second, 1,000 players stored", few.requestsPerSecond());
    report.atLeast("percent of that rate kept with 100,000", 100 * many.requestsPerSecond() / few.requestsPerSecond(),
                   70);
    report.note("bare SQLite writes a second, one commit each", bareCommitsPerSecond(folder.file("bare.db")));
    report.note("milliseconds from no file to a first answer, with residents",
                firstStartInMilliseconds(folder.file("new.db")));
}

} // namespace bench
