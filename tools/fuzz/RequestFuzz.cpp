// Puts any request to the game server, as its socket would hand it over, and reads back what the server then keeps
// through the game's own readers.
//
// An input is three bytes and a form body:
//   1. the path: one of the 30, or an unknown one;
//   2. the sender: bits 0 and 1 choose the Authorization header (none, the fuzzed player's key, the other player's,
//      an unknown key), bit 2 an Idempotency-Key;
//   3. the request's number in that key;
// then the body, in which "{key}" stands for the chosen player's user key, which no fuzzer could guess.
//
// It stops at a crash or a sanitizer's report, and also when
// - the status is one that the server never gives for a request, or the answer is not one JSON object with a result;
// - a request answered with "error" changes what any player sees;
// - a resend gets another answer than the first;
// - after an "ok", the game cannot read a player's record, stand, missions, vault or the boards.

#include "backend/Record.h"
#include "fuzz/FuzzGame.h"
#include "root/GameRoot.h"
#include "server/AccountRequests.h"
#include "server/HotPlaceRequests.h"
#include "server/MarketRequests.h"
#include "server/MissionRequests.h"
#include "server/StealRequests.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace fuzz {
namespace {

using namespace game;
using protocol::Request;

FuzzGame* session;

[[noreturn]] void broken(const char* invariant, const std::string& detail = "") {
    std::fprintf(stderr, "broken: %s %s\n", invariant, detail.c_str());
    std::abort();
}

void expect(bool holds, const char* invariant, const std::string& detail = "") {
    if (!holds) {
        broken(invariant, detail);
    }
}

std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

backend::Request ask(const harness::Account& sender, Request kind, const std::string& body = "") {
    return {std::string(protocol::path(kind)), "uid=" + std::to_string(sender.uid) + body,
            std::string(protocol::bearerPrefix) + sender.key, ""};
}

/// Everything that either player can see of the server, as the server says it.
std::string whatPlayersSee() {
    const harness::Account& player = session->player();
    const harness::Account& other = session->other();
    std::string seen;
    for (const harness::Account* account : {&player, &other}) {
        seen += session->server().handle({std::string(protocol::path(Request::DataLoad)), "key=" + account->key}).body;
        for (const Request kind : {Request::JewelSellLoad, Request::MissionLoad, Request::JewelStealUserDataLoad}) {
            // The password's filler is drawn afresh for each look.
            const std::string answer = session->server().handle(ask(*account, kind)).body;
            seen +=
                kind == Request::JewelStealUserDataLoad ? answer.substr(0, answer.find("quorvelGameVaultPN")) : answer;
        }
    }
    for (const Request kind :
         {Request::HotplaceJewelSaleLoad, Request::HotplaceJewelStealLoad, Request::HotplaceMissionLoad}) {
        seen += session->server().handle(ask(player, kind)).body;
    }
    return seen;
}

/// The game reads the record and what others see of both players; none of it may be faulty.
void readBack() {
    GameRoot& root = session->root();
    std::vector<std::pair<const char*, Answer::Outcome>> outcomes;
    const auto note = [&outcomes](const char* what) {
        return [&outcomes, what](const Answer& answer) { outcomes.emplace_back(what, answer.outcome); };
    };
    const auto noteValue = [&outcomes](const char* what) {
        return [&outcomes, what](const Answer& answer, const auto&) { outcomes.emplace_back(what, answer.outcome); };
    };
    zkQuorvelGameDataLoad(root, note("the record"));
    zkQuorvelGameJewelBuyLoad(root, note("the buy list"));
    zkQuorvelGameJewelStealUserLoad(root, noteValue("the candidates"));
    loadHotPlaceBoards(root, note("the boards"));
    for (const harness::Account* account : {&session->player(), &session->other()}) {
        zkQuorvelGameJewelSellLoad(root, account->uid, note("a stand"));
        root.visit.missionOwner = {account->uid, ""};
        zkQuorvelGameMissionLoad(root, note("a mission set"));
        zkQuorvelGameJewelStealUserDataLoad(root, account->uid,
                                            [&outcomes](const Answer& answer, const StealTargetData&) {
                                                outcomes.emplace_back("a vault", answer.outcome);
                                            });
        zkQuorvelGameJewelStealUserSearch(root, account->uid, noteValue("a look-up"));
    }
    session->settle();
    for (const auto& [what, outcome] : outcomes) {
        // A mission set that is missing or incomplete is refused, and that is sound.
        expect(outcome == Answer::Outcome::Ok || outcome == Answer::Outcome::Refused, "the game reads back", what);
    }
}

/// With QUORVEL_FUZZ_SEEDS=DIR, writes a sound request of each kind into DIR before fuzzing.
void writeSeeds() {
    const char* folder = std::getenv("QUORVEL_FUZZ_SEEDS");
    if (folder == nullptr) {
        return;
    }
    std::filesystem::create_directories(folder);
    const auto write = [folder](const std::string& name, Request kind, const std::string& body) {
        for (const char sender : {1, 5}) {
            std::ofstream(std::filesystem::path(folder) / (name + "-" + char('0' + sender)))
                << static_cast<char>(kind) << sender << static_cast<char>(kind) << body;
        }
    };
    harness::Traffic traffic(1, session->other().uid);
    for (const auto& [kind, path] : protocol::routes) {
        write("request-" + std::to_string(static_cast<int>(kind)), kind,
              replaced(traffic.request(kind, session->player()).body, session->player().key, "{key}"));
    }

    // A save of each field of the record alone, with the value that a new player has.
    const Request saves[] = {Request::ExpLevelUpdate, Request::DataSave, Request::TimeSave, Request::ItemSave};
    const char* sections[] = {"info", "data", "time", "item"};
    const nlohmann::json record = nlohmann::json::parse(
        session->server()
            .handle({std::string(protocol::path(Request::DataLoad)), "key=" + session->player().key})
            .body);
    for (const backend::record::Field& saved : backend::record::fields) {
        const auto section = static_cast<std::size_t>(saved.section);
        std::string body = "uid=" + std::to_string(session->player().uid);
        for (const backend::record::Field& field : backend::record::fields) {
            if (field.section == saved.section) {
                const nlohmann::json& value = record[sections[section]][0][std::string(field.name)];
                const bool isSent = &field == &saved || field.section == backend::record::Info;
                body.append("&").append(field.name).append("=");
                body += isSent ? (value.is_string() ? value.get<std::string>() : value.dump()) : "";
            }
        }
        write("save-" + std::string(saved.name), saves[section], body);
    }
}

} // namespace
} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::session = new fuzz::FuzzGame(); // lives as long as the process
    fuzz::writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    if (size < 3) {
        return 0;
    }
    const std::size_t route = data[0] % (protocol::routes.size() + 1);
    const harness::Account* sender = (data[1] & 3) == 1   ? &session->player()
                                     : (data[1] & 3) == 2 ? &session->other()
                                                          : nullptr;
    backend::Request request;
    request.path = route < protocol::routes.size() ? protocol::routes[route].path : "/Steal/func_No9";
    request.body = std::string(reinterpret_cast<const char*>(data + 3), size - 3);
    request.body = replaced(request.body, "{key}", sender ? sender->key : "nobody");
    if ((data[1] & 3) != 0) {
        request.authorization = std::string(protocol::bearerPrefix) + (sender ? sender->key : "nobody");
    }
    if ((data[1] & 4) != 0) {
        request.idempotencyKey = "fuzz-" + std::to_string(data[2]);
    }

    // What the players saw after the last input, which is what they see now.
    static std::string seen = whatPlayersSee();
    const backend::Response response = session->server().handle(request);

    static const std::set statuses{200, 400, 401, 403, 404, 413, 422};
    expect(statuses.contains(response.status), "a status of the protocol", std::to_string(response.status));
    const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    expect(answer.is_object() && answer.contains("result"), "one JSON object with a result", response.body);
    const bool isOk = answer["result"] == "ok";
    expect(isOk || (answer["result"] == "error" && answer["message"].is_string()), "ok or an error with a message",
           response.body);
    expect(response.status == 200 || !isOk, "only a 200 is ok", response.body);

    if (!request.idempotencyKey.empty() && response.status == 200) {
        expect(session->server().handle(request) == response, "a resend gets the first answer", response.body);
    }
    if (isOk && route < protocol::routes.size() && protocol::isNumbered(protocol::routes[route].request)) {
        readBack();
    }
    const std::string before = std::exchange(seen, whatPlayersSee());
    expect(isOk || seen == before, "an error changes nothing", response.body);
    return 0;
}
