#include "backend/HttpServer.h"

#include "backend/ServerFixture.h"
#include "harness/Process.h"
#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"

#include <csignal>
#include <deque>
#include <functional>
#include <thread>

namespace backend {
namespace {

using harness::httpText;
using harness::Socket;

class Http : public ServerFixture {
protected:
    const Account player = join("Ann");
    const Request gain = request(player, GoldPlus, {{"gd", 5}}, "run-1");
    const HttpServer http{server()};
};

TEST_F(Http, CarriesBothHeadersAndAnswersInOrderOnOneConnection) {
    Socket socket(http.port());
    socket.send(httpText(gain) + httpText(gain) + httpText({"/nowhere"}) + httpText(request(player, DataLoad)));

    EXPECT_THAT(parse(socket.receive().value()), IsOk());
    EXPECT_THAT(parse(socket.receive().value()), IsOk());
    EXPECT_THAT(socket.receive().value(), IsRejected(404));
    EXPECT_EQ(parse(socket.receive().value())["info"][0]["quorvilGameGoldNum"], 5);
    EXPECT_EQ(http.url(), "http://127.0.0.1:" + std::to_string(http.port()));
}

TEST_F(Http, AnswersBrokenRequestsWithAnErrorAndServesTheNext) {
    const std::string huge(1'000'000, 'x');
    const std::string start = "POST " + gain.path + " HTTP/1.1\r\n";
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 hello\r\n\r\n", 400},
        {start + "Content-Length: -1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\n\r\n", 405},
        {httpText({gain.path, huge}), 413},
        {start + "Content-Length: 999999999999999\r\n\r\nx", 413},
        {start + "Transfer-Encoding: chunked\r\n\r\nFFFFFF\r\n" + huge, 413},
        {start + "Padding: " + huge, 413},
    };
    for (const auto& [bytes, status] : cases) {
        Socket socket(http.port());
        socket.send(bytes);
        EXPECT_THAT(socket.receive().value(), IsRejected(status)) << bytes.substr(0, 80);
        EXPECT_EQ(socket.receive(), std::nullopt);
        EXPECT_THAT(parse(Socket(http.port()).post(gain).value()), IsOk());
    }
}

TEST_F(Http, ServesOthersWhileConnectionsStall) {
    const std::string text = httpText(gain);
    std::deque<Socket> stalled;
    for (std::size_t sent = 0; sent < text.size(); ++sent) {
        stalled.emplace_back(http.port()).send(text.substr(0, sent));
    }

    EXPECT_THAT(parse(Socket(http.port()).post(gain).value()), IsOk());
    stalled.back().send(text.substr(text.size() - 1));
    EXPECT_THAT(parse(stalled.back().receive().value()), IsOk());
}

TEST_F(Http, AnswersTheSameHoweverTheBytesArrive) {
    const std::string text = httpText(gain);
    std::string bareInHeader = text;
    bareInHeader.erase(bareInHeader.find("\r\nContent-Type"), 1);
    const std::pair<std::string, int> cases[] = {
        {text, 200},
        {"POST " + gain.path + " HTTP/1.1\nHost: 127.0.0.1\n\n", 400},
        {bareInHeader, 400},
    };
    for (const auto& [whole, status] : cases) {
        std::deque<Socket> split;
        for (std::size_t sent = 1; sent < whole.size(); ++sent) {
            split.emplace_back(http.port()).send(whole.substr(0, sent));
        }
        // Once another is answered, the server has read what each of them sent first.
        EXPECT_THAT(parse(Socket(http.port()).post(gain).value()), IsOk());
        for (std::size_t sent = 1; sent < whole.size(); ++sent) {
            Socket& socket = split[sent - 1];
            socket.waitAtMost(10s);
            socket.send(whole.substr(sent));
            const std::optional<Response> answer = socket.receive();
            ASSERT_TRUE(answer.has_value()) << "no answer, split after " << sent << ": " << whole;
            EXPECT_EQ(answer->status, status) << "split after " << sent << ": " << whole;
        }
    }
}

TEST_F(Http, TellsAClientThatAsksToSendTheBodyAtOnce) {
    std::string text = httpText(gain);
    text.insert(text.find("\r\n") + 2, "Expect: 100-continue\r\n");
    const std::size_t body = text.find("\r\n\r\n") + 4;
    Socket socket(http.port());
    socket.waitAtMost(10s);
    socket.send(text.substr(0, body));
    EXPECT_EQ(socket.receive().value().status, 100);
    socket.send(text.substr(body));
    EXPECT_THAT(parse(socket.receive().value()), IsOk());

    // A body too large is refused before it is sent, and one that comes with its head needs no word.
    std::string huge = httpText({gain.path, std::string(1'000'000, 'x')});
    huge.insert(huge.find("\r\n") + 2, "Expect: 100-continue\r\n");
    socket.send(huge.substr(0, huge.find("\r\n\r\n") + 4));
    EXPECT_THAT(socket.receive().value(), IsRejected(413));
    Socket whole(http.port());
    whole.send(text);
    EXPECT_THAT(parse(whole.receive().value()), IsOk());
}

TEST_F(Http, ClosesEachConnectionThatHoldsItsPlaceTooLong) {
    const std::string unfinished = "POST " + gain.path + " HTTP/1.1\r\nPadding: ";
    struct Case {
        const char* connection;
        HttpServer::Options options;
        std::string sent;
        /// Sends a byte more whenever it has waited a little, and never ends its request.
        bool dribbles = false;
    };
    // Each with only its own bound short, so that the others cannot be what closes it.
    const Case cases[] = {
        {"idle", {.idleTimeout = 20ms}, ""},
        {"stopped in mid-request", {.pauseTimeout = 20ms}, unfinished},
        {"never whole", {.requestTimeout = 200ms}, unfinished, true},
    };
    for (const auto& [connection, options, sent, dribbles] : cases) {
        const HttpServer impatient(server(), options);
        Socket socket(impatient.port());
        socket.send(sent);
        socket.waitAtMost(dribbles ? 10ms : 10s);
        // The bytes stay far below the limit on a header, which would end the request with an answer.
        for (int more = 0; dribbles && more < 4'000 && !socket.ended(); ++more) {
            socket.send("x");
            EXPECT_EQ(socket.receive(), std::nullopt) << connection;
        }
        EXPECT_EQ(socket.receive(), std::nullopt) << connection;
        EXPECT_TRUE(socket.ended()) << connection << " is still open";
    }
}

TEST_F(Http, LetsExactlyOneWinARaceForABox) {
    const Json serial = sell(player);
    std::vector<Request> rivals;
    for (int count = 0; count < 20; ++count) {
        const Account buyer = join("Bert");
        rivals.push_back(request(buyer, JewelBuyProc, {{"uid", player.uid}, {"sn", serial}, {"tid", buyer.uid}}));
    }
    rivals.insert(rivals.begin() + 1, request(player, JewelSellCancel, {{"sn", serial}}));

    std::deque<Socket> sockets;
    for (const Request& rival : rivals) {
        sockets.emplace_back(http.port()).send(httpText(rival));
    }
    std::vector<Json> answers;
    answers.reserve(sockets.size());
    for (Socket& socket : sockets) {
        answers.push_back(parse(socket.receive().value()));
    }
    EXPECT_THAT(answers, testing::Contains(IsOk()).Times(1));
    EXPECT_THAT(answers, testing::Contains(IsRefused("SoldOut")).Times(20));
}

TEST_F(Http, SaysSoWhenItsPortIsTaken) {
    EXPECT_THROW(HttpServer(server(), {.port = http.port()}), std::runtime_error);
}

TEST_F(Http, LeavesNothingOpenInAProgramStartedMeanwhile) {
    std::optional<HttpServer> listener(std::in_place, server());
    const std::uint16_t port = listener->port();
    harness::Process browser({"sleep", "60"});
    listener.reset();

    EXPECT_THROW(Socket{port}, std::system_error) << "the port is still open";
    browser.stop(SIGTERM);
}

/// The real program at a small limit on open files, where it holds 64 connections.
class HttpProgram : public testing::Test {
protected:
    static constexpr int openFiles = 128;
    static constexpr int bound = openFiles - 64;

    /// Far less than the half minute after which the server closes an idle connection by itself.
    static constexpr auto patience = 10s;

    /// Hosts on loopback. A test of one host uses the first; of the others, one attacks and players keep their
    /// connections on the other.
    static constexpr const char* anyone = "127.0.0.1";
    static constexpr const char* attacker = "127.0.0.2";
    static constexpr const char* players = "127.0.0.3";
    /// A host of its own for each newcomer, so that newcomers never hold the most.
    static std::string newcomerHost(std::size_t index) { return "127.0.1." + std::to_string(1 + index % 250); }

    std::uint16_t port() const { return program_.port(); }

    /// A new connection whose request is answered "ok" and which stays open.
    void answerNewcomer(std::deque<Socket>& open, const std::string& what, const std::string& from = anyone) {
        Socket& newcomer = open.emplace_back(port(), from);
        newcomer.waitAtMost(patience);
        expectOk(newcomer.post(account), what + ": newcomer " + std::to_string(open.size()));
    }

    static void expectOk(const std::optional<Response>& answer, const std::string& what) {
        ASSERT_TRUE(answer.has_value()) << what << " is closed";
        EXPECT_THAT(parse(*answer), IsOk()) << what;
    }

    void answerNewcomers(std::deque<Socket>& open, int count, const std::string& what) {
        for (int newcomer = 0; newcomer < count && !HasFatalFailure(); ++newcomer) {
            answerNewcomer(open, what);
        }
    }

    static void sendCompleting(Socket& socket, const std::string& text) {
        socket.waitAtMost(patience);
        socket.send(text);
    }

    /// A key that loads a record, for requests that only read.
    std::string keyOfNewAccount() {
        Socket socket(port());
        socket.waitAtMost(patience);
        return parse(socket.post(account).value()).at("key");
    }

    const Request account{.path = "/Steal/Make_id", .body = "ni=Ann&pn=07"};
    const std::string accountText = httpText(account);
    /// Part of the request line, and the rest of the request.
    const std::string partial = accountText.substr(0, 12);
    const std::string rest = accountText.substr(12);
    /// Answered 405 and closed after it, but only once the client closes its side.
    const std::string refused = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

private:
    const harness::ScratchFolder folder_;
    const harness::ServerProcess program_{folder_.file("server.db"), {.openFiles = openFiles}};
};

TEST_F(HttpProgram, AnswersEachNewcomerWhateverFillsTheBound) {
    std::string asksToClose = accountText;
    asksToClose.insert(asksToClose.find("\r\n") + 2, "Connection: close\r\n");
    const std::pair<const char*, std::function<void(Socket&)>> fillers[] = {
        {"idle connections", [](Socket&) {}},
        {"answered errors",
         [&](Socket& socket) {
             socket.send(refused);
             EXPECT_THAT(socket.receive().value(), IsRejected(405));
         }},
        {"answers to Connection: close",
         [&](Socket& socket) {
             socket.send(asksToClose);
             EXPECT_THAT(parse(socket.receive().value()), IsOk());
         }},
        {"stalled requests", [&](Socket& socket) { socket.send(partial); }},
    };
    for (const auto& [filler, fill] : fillers) {
        std::deque<Socket> open;
        for (int count = 0; count < bound; ++count) {
            fill(open.emplace_back(port()));
        }
        answerNewcomers(open, 2 * bound, filler);
        open.clear();
    }
}

TEST_F(HttpProgram, ServesNewcomersAndKeepsPlayersWhateverOneHostHolds) {
    const Request load{.path = "/Steal/Load_Info", .body = "key=" + keyOfNewAccount()};
    std::string unread;
    for (int count = 0; count < 20; ++count) {
        unread += httpText(load);
    }
    struct Attack {
        const char* name;
        /// What each of its connections sends when it opens, and again whenever a newcomer has been answered.
        std::string opening;
        std::string again;
    };
    const Attack attacks[] = {
        {"idle connections", "", ""},
        {"stalled requests", partial, ""},
        {"requests that never end", partial, "x"},
        {"loads whose answers are never read", unread, ""},
    };
    constexpr int keptPlayers = 8;
    constexpr int loadsBehind = 40;
    for (const auto& [name, opening, again] : attacks) {
        std::deque<Socket> kept;
        for (int player = 0; player < keptPlayers; ++player) {
            kept.emplace_back(port(), players).waitAtMost(patience);
            expectOk(kept.back().post(load), std::string(name) + ": a player's first load");
        }
        // A player whose device reads slowly, so that its answers are still being written all along.
        Socket& slow = kept.emplace_back(port(), players, 1024);
        slow.waitAtMost(patience);
        for (int count = 0; count < loadsBehind; ++count) {
            slow.send(httpText(load));
        }
        // The attacker comes back for each connection that it loses, and pushes out only its own.
        std::deque<Socket> held;
        for (int count = 0; count < bound; ++count) {
            held.emplace_back(port(), attacker).send(opening);
        }
        for (int newcomer = 0; newcomer < 2 * bound && !HasFatalFailure(); ++newcomer) {
            const std::string what = std::string(name) + ' ' + std::to_string(newcomer);
            std::deque<Socket> passing;
            answerNewcomer(passing, what, newcomerHost(newcomer));
            expectOk(kept[newcomer % keptPlayers].post(load), what + ": a kept player's load");
            held.emplace_back(port(), attacker).send(opening);
            for (Socket& socket : held) {
                socket.send(again);
            }
        }
        for (int count = 0; count < loadsBehind && !HasFatalFailure(); ++count) {
            expectOk(slow.receive(), std::string(name) + ": an answer to the slow player");
        }
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(HttpProgram, MakesRoomWithAnAnsweredConnectionOfTheHostThatHoldsMostThenItsLongestSilent) {
    // Older than any of the attacker's, but on a host that holds less.
    std::deque<Socket> others;
    for (int count = 0; count < 4; ++count) {
        others.emplace_back(port(), players);
    }
    std::deque<Socket> idle;
    std::deque<Socket> receiving;
    std::deque<Socket> answered;
    for (int count = 0; count < 20; ++count) {
        idle.emplace_back(port(), attacker);
    }
    for (int count = 0; count < 8; ++count) {
        receiving.emplace_back(port(), attacker).send(partial);
    }
    // Once it is answered, the server has read the requests under way, and they have come before what follows.
    Socket& witness = idle.emplace_back(port(), attacker);
    witness.waitAtMost(patience);
    expectOk(witness.post(account), "the witness");
    while (idle.size() < 40) {
        idle.emplace_back(port(), attacker);
    }
    while (std::ssize(others) + std::ssize(idle) + std::ssize(receiving) + std::ssize(answered) < bound) {
        answered.emplace_back(port(), attacker).send(refused);
        EXPECT_THAT(answered.back().receive().value(), IsRejected(405));
    }
    // The first request under way has sent a byte since, so it is now the latest to have been heard from.
    receiving.front().send(rest.substr(0, 1));

    // In place of the answered, then of the idle that came before the requests, then of all but one of those.
    std::deque<Socket> newcomers;
    const std::size_t makingWay = answered.size() + 20 + 7;
    for (std::size_t newcomer = 0; newcomer < makingWay && !HasFatalFailure(); ++newcomer) {
        answerNewcomer(newcomers, "at the bound", newcomerHost(newcomer));
    }
    ASSERT_FALSE(HasFatalFailure());
    for (Socket& kept : others) {
        kept.waitAtMost(patience);
        expectOk(kept.post(account), "a connection of a host that holds less");
    }
    EXPECT_EQ(idle.front().post(account), std::nullopt) << "the oldest idle connection is still open";
    EXPECT_EQ(idle[19].post(account), std::nullopt) << "the latest idle connection before the requests is still open";
    sendCompleting(receiving.back(), rest);
    EXPECT_EQ(receiving.back().receive(), std::nullopt) << "a request silent since before the later idle is still open";
    for (std::size_t later = 20; later < idle.size(); ++later) {
        idle[later].waitAtMost(patience);
        expectOk(idle[later].post(account), "an idle connection newer than the requests");
    }
    sendCompleting(receiving.front(), rest.substr(1));
    expectOk(receiving.front().receive(), "the request that sent a byte lately");
}

TEST_F(HttpProgram, MakesRoomWithTheRequestWhoseLastByteCameLongestAgo) {
    std::deque<Socket> receiving;
    for (int count = 0; count < bound - 1; ++count) {
        receiving.emplace_back(port()).send(partial);
    }
    // Once the latest connection is answered, the server has taken the others, and it sees what comes next in order.
    Socket& latest = receiving.emplace_back(port());
    latest.waitAtMost(patience);
    expectOk(latest.post(account), "the latest connection");
    receiving.front().send(rest.substr(0, 1));
    // Its next request comes with this one, so that it is under way as soon as this one is answered.
    latest.send(accountText + partial);
    expectOk(latest.receive(), "the latest connection");

    std::deque<Socket> newcomers;
    answerNewcomer(newcomers, "in place of a request");
    sendCompleting(receiving[1], rest);
    EXPECT_EQ(receiving[1].receive(), std::nullopt) << "the longest silent request is still open";
    sendCompleting(receiving.front(), rest.substr(1));
    expectOk(receiving.front().receive(), "a request that sent a byte lately");
}

TEST_F(HttpProgram, AnswersARequestTrickledAByteAtATimeWhileIdleConnectionsFillTheBound) {
    std::deque<Socket> idle;
    for (int count = 0; count < bound; ++count) {
        idle.emplace_back(port());
    }
    Socket trickled(port());
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
    for (const char byte : accountText) {
        trickled.send({&byte, 1});
        answerNewcomer(idle, "beside a trickled request");
        ASSERT_FALSE(HasFatalFailure());
        std::this_thread::sleep_until(next += 40ms);
    }
    trickled.waitAtMost(patience);
    expectOk(trickled.receive(), "the trickled request, beside " + std::to_string(idle.size() - bound) + " newcomers,");
}

TEST_F(HttpProgram, AnswersANewcomerAtOnceHoweverManyIdleConnectionsAreOpen) {
    std::deque<Socket> idle;
    for (int count = 0; count < 3 * openFiles; ++count) {
        idle.emplace_back(port());
    }

    answerNewcomer(idle, "beside many idle");
    idle[idle.size() - 2].waitAtMost(patience);
    expectOk(idle[idle.size() - 2].post(account), "the latest idle connection");
    EXPECT_EQ(idle.front().post(account), std::nullopt) << "the connection idle longest made way";
}

} // namespace
} // namespace backend
