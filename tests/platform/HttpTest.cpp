/*
 * Sends requests through the real client to a socket on this machine and checks both what arrives
 * there and what the caller is told. serve() answers a single connection on a thread of its own,
 * while the test's thread posts the request and then calls deliver(), inside which the callbacks
 * run. The two halves rely on one agreement: post() adds last=1 as the final form field, and the
 * server takes that as the end of the request.
 */
#include "platform/CurlHttp.h"
#include "platform/Web.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The real client, and a loopback socket that says whatever a test wants.
class HttpClient : public testing::Test {
protected:
    HttpClient() {
        // The port is left at zero, so the system picks a free one; getsockname() below reads it
        // back for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Once the socket listens, connections queue up, so a request may be posted before the
        // serving thread has reached accept().
        EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 8) == 0 &&
                    getsockname(listener_, generic, &size) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
    }
    ~HttpClient() override { close(listener_); }

    /// Answers one request with these bytes and yields the request.
    std::future<std::string> serve(std::string answer) const {
        // The future of std::async waits for its thread when it is destroyed. A caller must
        // therefore keep it until the request has been posted; dropped at once, it would wait for
        // a connection that never comes.
        return std::async(std::launch::async, [this, answer = std::move(answer)] {
            const int connection = accept(listener_, nullptr, nullptr);
            std::string request;
            // Reading also ends when the client closes the connection, so a request without the
            // final field does not hang the thread.
            for (char byte = 0; !request.ends_with("last=1") && read(connection, &byte, 1) == 1;) {
                request += byte;
            }
            // The client may already have hung up, as it may with an answer that is too large.
            // Without the flag, sending could then kill the whole test program with SIGPIPE.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
            return request;
        });
    }

    static std::string answerOf(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    void post(Http& client, HttpRequest request) {
        request.form.emplace_back("last", "1");
        client.post(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    HttpResponse exchange(Network& client, HttpRequest request) {
        responses.clear();
        post(client, std::move(request));
        EXPECT_TRUE(responses.empty()) << "answered within the call";
        // This waits up to twice the client's own timeout, so that a request which times out is
        // reported as well. The second call, which does not wait, would bring out an answer given
        // twice.
        client.deliver(2 * CurlHttp::usualTimeout);
        client.deliver(Milliseconds{0});
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }

    CurlHttp http;
    std::string url;
    std::vector<HttpResponse> responses;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

TEST_F(HttpClient, PostsAnEscapedFormWithItsHeaders) {
    auto request = serve(answerOf(200, "답"));
    const HttpResponse response =
        exchange(http, {url, {{"ni", "가 &=+%"}, {"empty", ""}}, {{"Authorization", "Bearer k"}}});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "답");
    // The syllable becomes its three UTF-8 bytes, a space becomes %20 and not a plus, and an empty
    // value keeps its name and equals sign.
    EXPECT_THAT(request.get(), AllOf(StartsWith("POST /path "), HasSubstr("\r\nAuthorization: Bearer k\r\n"),
                                     HasSubstr("application/x-www-form-urlencoded"),
                                     EndsWith("\r\n\r\nni=%EA%B0%80%20%26%3D%2B%25&empty=&last=1")));
}

TEST_F(HttpClient, TellsAFailedConnectionFromARefusal) {
    const std::string whole = answerOf(200, "a whole answer");
    // The flag tells whether the answer counts as a failed connection. 401 and 500 are answers
    // from the server itself, while 408, 429, 502 and 503 are treated like no answer. So are a
    // connection closed in silence, a body 3 bytes shorter than announced, and one a single byte
    // over the limit.
    const std::vector<std::pair<std::string, bool>> cases{
        {answerOf(401, "{}"), false},
        {answerOf(500, "{}"), false},
        {answerOf(408, "{}"), true},
        {answerOf(429, "{}"), true},
        {answerOf(502, "{}"), true},
        {answerOf(503, "{}"), true},
        {"", true},
        {whole.substr(0, whole.size() - 3), true},
        {answerOf(200, std::string(CurlHttp::largestAnswer + 1, 'x')), true},
    };
    for (const auto& [answer, failed] : cases) {
        const auto request = serve(answer);
        EXPECT_EQ(exchange(http, {url}).connectionFailed(), failed) << answer.substr(0, 60);
    }
}

TEST_F(HttpClient, GivesUpOnASilentServer) {
    // Nothing is served here: the system accepts the connection into the queue, but no byte ever
    // comes back.
    CurlHttp impatient(Milliseconds{20});
    EXPECT_TRUE(exchange(impatient, {url}).connectionFailed());
}

TEST_F(HttpClient, RefusesOtherSchemesAndSmuggledHeaders) {
    EXPECT_TRUE(exchange(http, {"file:///etc/passwd"}).connectionFailed());
    // Sent as it stands, the line break in the value would start a second header.
    EXPECT_TRUE(exchange(http, {url, {}, {{"Authorization", "k\r\nHost: elsewhere"}}}).connectionFailed());
}

TEST_F(HttpClient, LetsTheLastRequestArriveWhenTheAppEnds) {
    auto request = serve(answerOf(200, "{}"));
    post(http, {url});
    // Draining lets the request go out without running its callback, since deliver() is not
    // called.
    http.drain();
    EXPECT_THAT(request.get(), EndsWith("last=1"));
    EXPECT_TRUE(responses.empty());
}

TEST(WebAddresses, AreOnlyHttpAndHttps) {
    EXPECT_TRUE(isWebAddress("https://example.org/a?b=c"));
    // These lack a host, have another scheme or none, or contain a space or a line break.
    for (const char* text :
         {"", "http://", "http:///etc", "file:///etc", "javascript:x", "-x", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(isWebAddress(text)) << text;
    }
}

} // namespace
} // namespace platform
