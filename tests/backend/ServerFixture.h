#pragma once

#include "backend/GameServer.h"
#include "harness/Traffic.h"
#include "protocol/Protocol.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace backend {

using namespace std::chrono_literals;
using enum protocol::Request;
using harness::Account;
using Json = nlohmann::json;

/// Form variables; a number is sent as its decimal text, and null leaves the variable out.
using Variables = std::map<std::string, Json>;

/// A list text of `length` entries that begins with `first` and goes on with `rest`.
std::string list(int length, const std::string& first, const std::string& rest = "0");

/// The request as the sender's device would make it: `uid` is the sender's own number unless given, and the lists of
/// a save are empty unless given.
Request request(const Account& sender, protocol::Request kind, Variables variables = {}, std::string stamp = "");

Json parse(const Response& response);

/// A game server in memory, on a clock that the test moves.
class ServerFixture : public testing::Test {
protected:
    /// The server, started with `options` and `afterRule` at its first use and again after `restart`.
    GameServer& server();
    void restart() { server_.reset(); }

    Account join(const std::string& nickname, const std::string& password = "07");
    Json ask(const Account& sender, protocol::Request kind, Variables variables = {}, std::string stamp = "");
    Json load(const Account& account);

    /// The record's fields by name, whichever part of the load's answer they travel in.
    Json record(const Account& account);

    Json stand(const Account& owner);
    /// Puts five jewels of kind 1 on sale and returns the serial of the box.
    Json sell(const Account& seller, int slot = 1, int price = 80);
    /// Registers a whole set and returns it as loaded.
    Json postMissions(const Account& owner);

    std::chrono::local_seconds now = std::chrono::local_days(std::chrono::year(2031) / 3 / 9) + 8h + 5min;
    GameServer::Options options{.clock = [this] { return now; }, .seed = 1};
    GameServer::AfterRule afterRule;

private:
    std::optional<GameServer> server_;
};

MATCHER(IsOk, "") {
    return arg.at("result") == "ok";
}

MATCHER_P(IsRefused, message, "") {
    return arg == Json{{"result", "error"}, {"message", message}};
}

MATCHER_P(IsRejected, status, "") {
    *result_listener << arg.status << ' ' << arg.body;
    return arg.status == status && parse(arg).at("result") == "error";
}

} // namespace backend
