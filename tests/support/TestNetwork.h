#pragma once

#include "platform/Json.h"
#include "platform/Network.h"
#include "protocol/Protocol.h"

#include <functional>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class GameServer;
}

namespace support {

using protocol::Request;

/// A request as the game sent it; a resend is another one.
struct Sent {
    Request kind;
    platform::HttpRequest request;

    /// The value of a form variable; empty when it was not sent.
    std::string operator[](std::string_view variable) const;
};

/// One player's line to the server. Left alone, it answers each request before the next display frame, in order.
class TestNetwork final : public platform::Network {
public:
    enum class Fate {
        Arrives,
        RequestLost,
        AnswerLost,
        RequestHeld,
        AnswerHeld,
        /// Held for good: neither `release` nor `mend` lets it on.
        Stranded,
    };

    static constexpr int always = std::numeric_limits<int>::max();
    static bool everything(const Sent& /*sent*/) { return true; }

    explicit TestNetwork(backend::GameServer& server) : server_(server) {}

    // Each of these treats the next `times` requests of a kind, after those that earlier calls treat.

    /// The server never sees it, and the connection fails.
    void loseRequests(Request kind, int times = 1) { add(kind, {times, Fate::RequestLost}); }
    /// The server carries it out, but the connection fails.
    void loseAnswers(Request kind, int times = 1) { add(kind, {times, Fate::AnswerLost}); }
    /// The server sees it only after `release`.
    void holdRequests(Request kind, int times = always) { add(kind, {times, Fate::RequestHeld}); }
    /// The server carries it out, but the game hears only after `release`.
    void holdAnswers(Request kind, int times = always) { add(kind, {times, Fate::AnswerHeld}); }
    /// The server never sees it; the answer is "error" with this message.
    void refuse(Request kind, std::string_view message = "", int times = 1);
    /// The server never sees it; this is the answer.
    void answerWith(Request kind, std::string body, int times = 1, int status = 200);
    /// The server carries it out, and `edit` changes the text of its answer.
    void rewrite(Request kind, std::function<void(std::string& body)> edit, int times = 1);
    /// The server carries it out, and the game hears this in place of its answer, as from a proxy before it.
    void answerInstead(Request kind, int status, std::string body, int times = 1);

    /// Stops holding that kind, or every kind; what was held arrives with the next frame.
    void release(std::optional<Request> kind = {});
    /// Decides for every request that none of the calls above treats, as for a dead or an erratic network.
    void setFate(std::function<Fate(const Sent&)> decide) { decide_ = std::move(decide); }
    /// Makes the network faultless again, on and prompt, and releases all that is held.
    void mend();
    /// A request reaches the server at the next display frame, not at once, and its answer comes a frame later.
    void slowDown() { slow_ = true; }
    /// The device is switched off: what reached the server loses its answer, the rest never arrives, and nothing
    /// posted from now on leaves but the first `passing`, which reach the server and lose their answers; until `mend`.
    void switchOff(int passing = 0);

    // Each of these treats the requests under way now that `which` names.

    using Which = std::function<bool(const Sent&)>;
    /// The network goes down: what reached the server loses its answer, and the rest never arrives.
    void loseUnderWay(const Which& which = everything);
    /// What reached the server is held on its way back, until `release`.
    void holdUnderWay(const Which& which = everything);
    /// They never end.
    void strandUnderWay(const Which& which);

    /// All since the last `clearLog`, in order. `Player::start` clears the log once the main map shows.
    const std::vector<Sent>& sent() const { return log_; }
    std::vector<Sent> sent(Request kind) const;
    int count(Request kind) const { return static_cast<int>(sent(kind).size()); }
    void clearLog() { log_.clear(); }
    /// Whether a request is under way that is not being held.
    bool busy() const;
    /// Whether one that `which` names is under way, held or not.
    bool carries(const std::function<bool(const Sent&)>& which) const;

    void post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) override;
    void deliver(platform::Milliseconds patience) override;
    void drain() override { underWay_.clear(); }

private:
    struct Rule {
        int times = 1;
        Fate fate = Fate::Arrives;
        std::optional<platform::HttpResponse> answer;
        std::function<void(std::string&)> edit;
        std::optional<platform::HttpResponse> instead;
    };

    struct Exchange {
        Sent sent;
        Rule rule;
        std::function<void(const platform::HttpResponse&)> done;
        /// On a slow network, until the first frame after it was posted.
        bool travelling = false;
    };

    void add(Request kind, Rule rule) { rules_[kind].push_back(std::move(rule)); }
    void reachServer(Exchange& exchange);

    backend::GameServer& server_;
    std::map<Request, std::list<Rule>> rules_;
    std::function<Fate(const Sent&)> decide_;
    std::list<Exchange> underWay_;
    std::vector<Sent> log_;
    bool slow_ = false;
    bool off_ = false;
    int passing_ = 0;
};

} // namespace support
