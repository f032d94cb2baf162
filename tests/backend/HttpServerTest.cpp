#include "backend/HttpServer.h"

#include "backend/ServerFixture.h"
#include "harness/Process.h"
#include "harness/ScratchFolder.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"

#include <csignal>
#include <deque>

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

TEST_F(Http, ClosesIdleAndSlowConnections) {
    const HttpServer impatient(server(), {.timeout = 1ms});
    Socket idle(impatient.port());
    Socket slow(impatient.port());
    slow.send(httpText(gain).substr(0, 30));

    EXPECT_EQ(idle.receive(), std::nullopt);
    EXPECT_EQ(slow.receive(), std::nullopt);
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

TEST(HttpProgram, AnswersANewcomerAtOnceHoweverManyIdleConnectionsAreOpen) {
    constexpr int openFiles = 128;
    const harness::ScratchFolder folder;
    const harness::ServerProcess program(folder.file("server.db"), {.openFiles = openFiles});
    std::deque<Socket> idle;
    for (int count = 0; count < 3 * openFiles; ++count) {
        idle.emplace_back(program.port());
    }
    const Request account{.path = "/Steal/Make_id", .body = "ni=Ann&pn=07"};

    // Far less than the half minute after which the server closes an idle connection by itself.
    Socket newcomer(program.port());
    newcomer.waitAtMost(10s);
    const std::optional<Response> answer = newcomer.post(account);
    ASSERT_TRUE(answer.has_value()) << "the newcomer waits";
    EXPECT_THAT(parse(*answer), IsOk());
    idle.back().waitAtMost(10s);
    const std::optional<Response> latest = idle.back().post(account);
    ASSERT_TRUE(latest.has_value()) << "the latest idle connection is closed";
    EXPECT_THAT(parse(*latest), IsOk());
    EXPECT_EQ(idle.front().post(account), std::nullopt) << "the connection idle longest made way";
}

} // namespace
} // namespace backend
