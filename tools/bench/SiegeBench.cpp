#include "bench/SiegeBench.h"

#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"

#include <nlohmann/json.hpp>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A usual limit on open files, at which the server holds 960 connections.
constexpr int openFiles = 1'024;
constexpr int bound = openFiles - 64;
constexpr const char* attackerHost = "127.0.0.2";
constexpr const char* newcomerHost = "127.0.0.3";
constexpr const char* playerHost = "127.0.0.4";

constexpr int keptPlayers = 40;
constexpr int loadsEach = 5;
constexpr Clock::duration loadEvery = 1s;
constexpr int newcomersTogether = 50;
/// When the newcomers come, once the attacker holds the bound.
constexpr std::array newcomerWaves = {Clock::duration(1s), Clock::duration(3s)};
constexpr auto attackerTick = 100ms;
/// A newcomer or a load that has no answer by then has waited at least this long.
constexpr auto patience = 10s;

/// One way to hold connections: what each sends when it opens, and what it sends again at every tick.
struct Attack {
    const char* name;
    std::string opening;
    std::string again;
};

/// A connection that waits for an answer, and since when: a kept player's, or a newcomer's when `player` is none.
struct Pending {
    std::unique_ptr<harness::Socket> socket;
    Clock::time_point since;
    std::optional<std::size_t> player;
};

class Siege {
public:
    Siege(const harness::ServerProcess& server, const Attack& attack, const backend::Request& load)
        : server_(server), attack_(attack), load_(harness::httpText(load)) {}

    void run() {
        for (int player = 0; player < keptPlayers; ++player) {
            players_.push_back(connect(playerHost));
        }
        holdTheBound();
        const Clock::time_point start = Clock::now();
        Clock::time_point nextTick = start + attackerTick;
        std::size_t wave = 0;
        std::size_t loadsSent = 0;
        while (loadsSent < players_.size() * loadsEach || wave < newcomerWaves.size() || !pending_.empty()) {
            const Clock::time_point now = Clock::now();
            if (now >= nextTick) {
                holdTheBound();
                nextTick += attackerTick;
            }
            if (wave < newcomerWaves.size() && now >= start + newcomerWaves[wave]) {
                ++wave;
                sendNewcomers();
            }
            // Each player loads once a second, a little after the one before.
            for (; loadsSent < players_.size() * loadsEach && now >= start + loadsSent * loadEvery / players_.size();
                 ++loadsSent) {
                sendLoad(loadsSent % players_.size());
            }
            waitForAnswers(std::min(nextTick, now + 5ms));
        }
    }

    double slowestNewcomerInMilliseconds() const { return Milliseconds(slowestNewcomer_).count(); }
    int unansweredNewcomers() const { return unansweredNewcomers_; }
    int failedLoads() const { return failedLoads_; }

private:
    std::unique_ptr<harness::Socket> connect(const char* host) const {
        auto socket = std::make_unique<harness::Socket>(server_.port(), host);
        socket->waitAtMost(patience);
        return socket;
    }

    /// The attacker sends its next bytes and opens again each connection that it has lost, as many as the server
    /// holds. It never reads, so a connection that the server has closed shows as an end or an error.
    void holdTheBound() {
        std::vector<pollfd> watched;
        for (const auto& socket : held_) {
            watched.push_back({socket->descriptor(), POLLRDHUP, 0});
        }
        poll(watched.data(), watched.size(), 0);
        std::size_t index = 0;
        std::erase_if(held_, [&](const auto&) { return watched[index++].revents != 0; });
        for (const auto& socket : held_) {
            socket->send(attack_.again);
        }
        while (std::ssize(held_) < bound) {
            held_.push_back(connect(attackerHost));
            held_.back()->send(attack_.opening);
        }
    }

    void sendNewcomers() {
        for (int newcomer = 0; newcomer < newcomersTogether; ++newcomer) {
            const Clock::time_point since = Clock::now();
            auto socket = connect(newcomerHost);
            socket->send(load_);
            pending_.push_back({std::move(socket), since, std::nullopt});
        }
    }

    void sendLoad(std::size_t player) {
        if (!players_[player]) {
            // Its load of a second ago is still unanswered.
            ++failedLoads_;
            return;
        }
        players_[player]->send(load_);
        pending_.push_back({std::move(players_[player]), Clock::now(), player});
    }

    void waitForAnswers(Clock::time_point until) {
        std::vector<pollfd> watched;
        for (const Pending& pending : pending_) {
            watched.push_back({pending.socket->descriptor(), POLLIN, 0});
        }
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(0, timeout)));
        const Clock::time_point now = Clock::now();
        std::deque<Pending> waiting;
        for (std::size_t index = 0; index < pending_.size(); ++index) {
            Pending& pending = pending_[index];
            if (watched[index].revents == 0 && now < pending.since + patience) {
                waiting.push_back(std::move(pending));
                continue;
            }
            const std::optional<backend::Response> answer =
                watched[index].revents != 0 ? pending.socket->receive() : std::nullopt;
            const bool ok = answer && answer->status == 200;
            if (pending.player) {
                failedLoads_ += !ok;
                // A player whose connection is cut connects again for the next load.
                players_[*pending.player] = ok ? std::move(pending.socket) : connect(playerHost);
            } else {
                slowestNewcomer_ = std::max(slowestNewcomer_, now - pending.since);
                unansweredNewcomers_ += !ok;
            }
        }
        pending_ = std::move(waiting);
    }

    const harness::ServerProcess& server_;
    const Attack& attack_;
    const std::string load_;
    std::deque<std::unique_ptr<harness::Socket>> held_;
    std::vector<std::unique_ptr<harness::Socket>> players_;
    std::deque<Pending> pending_;
    Clock::duration slowestNewcomer_{};
    int unansweredNewcomers_ = 0;
    int failedLoads_ = 0;
};

} // namespace

void measureSiege(Report& report) {
    const harness::ScratchFolder folder;
    const harness::ServerProcess server(folder.file("siege.db"), {.openFiles = openFiles});
    harness::Socket creator(server.port());
    creator.waitAtMost(patience);
    const std::string key =
        nlohmann::json::parse(creator.post({"/Steal/Make_id", "ni=Ann&pn=07"}).value().body).at("key");
    const backend::Request load{"/Steal/Load_Info", "key=" + key};

    std::string unread;
    for (int count = 0; count < 50; ++count) {
        unread += harness::httpText(load);
    }
    const std::string request = harness::httpText(load);
    const Attack attacks[] = {
        {"trickled requests", request.substr(0, 12), "x"},
        {"unread answers", unread, ""},
    };
    report.heading("Server under siege: one address holds its 960 connections");
    for (const Attack& attack : attacks) {
        Siege siege(server, attack, load);
        siege.run();
        const std::string way = std::string(attack.name) + ": ";
        report.atMost(way + "slowest of 50 newcomers together, ms", siege.slowestNewcomerInMilliseconds(), 1'000);
        report.atMost(way + "newcomers unanswered, of 100", siege.unansweredNewcomers(), 0);
        report.atMost(way + "players' loads cut or late, of 200", siege.failedLoads(), 0);
    }
}

} // namespace bench
