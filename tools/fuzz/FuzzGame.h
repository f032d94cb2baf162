#pragma once

#include "backend/GameServer.h"
#include "drive/HeadlessApp.h"
#include "drive/VirtualClock.h"
#include "harness/Traffic.h"
#include "platform/MemoryStore.h"
#include "platform/Network.h"
#include "protocol/Protocol.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

/// A network to a server in the same program that can put any text in place of the server's answer.
class ScriptedNetwork final : public platform::Network {
public:
    explicit ScriptedNetwork(backend::GameServer& server) : server_(server) {}

    /// The next request of this kind gets this answer, and the server never sees it.
    void answerNext(protocol::Request kind, std::string body) { scripted_ = {kind, std::move(body)}; }
    bool answered() const { return !scripted_; }
    /// What the server last said to a request of this kind.
    const std::string& lastAnswer(protocol::Request kind) { return lastAnswers_[kind]; }

    void post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) override;
    void deliver(platform::Milliseconds patience) override;
    void drain() override { answers_.clear(); }
    bool busy() const { return !answers_.empty(); }

private:
    struct Script {
        protocol::Request kind;
        std::string body;
    };

    backend::GameServer& server_;
    std::optional<Script> scripted_;
    std::map<protocol::Request, std::string> lastAnswers_;
    std::vector<std::function<void()>> answers_;
};

/// The real game on a device without a window, on the main map of a player of a server in memory. Beside them live
/// thirty residents and a second player, who has a stand and a mission set of their own.
class FuzzGame {
public:
    FuzzGame();

    backend::GameServer& server() { return server_; }
    ScriptedNetwork& network() { return network_; }
    game::GameRoot& root() { return app_->root(); }
    const harness::Account& player() const { return player_; }
    const harness::Account& other() const { return other_; }

    /// Hands out the answers, and those of the requests that they send, until none is under way.
    void settle();
    /// Display frames, before each of which the answers under way are handed out.
    void frames(int count);
    /// Steps back as the Back key does until the main map shows.
    void backToMainMap();

private:
    harness::Account join(const std::string& nickname);

    drive::VirtualClock clock_;
    backend::GameServer server_;
    ScriptedNetwork network_{server_};
    platform::MemoryStore store_;
    harness::Account player_;
    harness::Account other_;
    std::optional<drive::HeadlessApp> app_;
};

} // namespace fuzz
