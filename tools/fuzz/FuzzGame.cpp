/*
 * Plays the game without a window against a server in the same program. The constructor fills that
 * server, prepares the device's store, then starts the app and taps through the title to the main
 * map. A posted request is answered at once, but the answer waits in a queue until a delivery runs
 * its callback. Settling repeats deliveries until the queue stays empty.
 */
#include "fuzz/FuzzGame.h"

#include "drive/DirectNetwork.h"
#include "drive/Inspection.h"
#include "root/GameRoot.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace fuzz {
namespace {

using protocol::Request;

constexpr int mostFrames = 3000;

// Cuts the base address off by its length alone, so the URL must begin with it; the constructor
// gives the game that same address.
std::optional<Request> kindOf(const platform::HttpRequest& request) {
    return protocol::requestAt(std::string_view(request.url).substr(drive::directAddress.size()));
}

} // namespace

void ScriptedNetwork::post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) {
    platform::HttpResponse response;
    // A path without a known kind never equals the scripted one.
    if (scripted_ && kindOf(request) == scripted_->kind) {
        // Taking the script out makes it serve a single request. The last answer kept for this
        // kind stays the server's own.
        response = {200, std::exchange(scripted_, {})->body};
    } else {
        response = drive::askServer(server_, request);
        if (const std::optional<Request> kind = kindOf(request)) {
            lastAnswers_[*kind] = response.body;
        }
    }
    answers_.emplace_back([done = std::move(done), response = std::move(response)] { done(response); });
}

void ScriptedNetwork::deliver(platform::Milliseconds) {
    // A callback may post again, which appends to the queue. Emptying it first keeps this loop
    // valid and leaves the new answers for the next delivery.
    for (const auto& answer : std::exchange(answers_, {})) {
        answer();
    }
}

// Members are built in the header's order: joining needs the server, which needs the clock. The
// app stays empty until the store is filled.
FuzzGame::FuzzGame()
    : clock_(drive::parseTime("2031-03-09 08:05:00").value()),
      server_({.residents = backend::usualResidentCount, .clock = [this] { return clock_.now(); }, .seed = 1}),
      player_(join("Fuzzer")), other_(join("Other")) {
    const auto ask = [this](const harness::Account& sender, Request kind, const std::string& body) {
        server_.handle({std::string(protocol::path(kind)), "uid=" + std::to_string(sender.uid) + body,
                        std::string(protocol::bearerPrefix) + sender.key});
    };
    ask(other_, Request::JewelSellRegister, "&sl=2&ty=1&cn=5&pr=80");
    for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
        ask(other_, Request::MissionRegister, "&sl=" + std::to_string(slot) + "&ty=1&cn=5&ex=35&gd=20");
    }

    // A player who has done the tutorial and today's reset, so that a start sends nothing of its own.
    store_.set("quorvelGameUserKey", player_.key);
    store_.set("quorvelGameTutorialArray", platform::Json::Array(10, platform::Json("1")));
    const platform::LocalTime today = clock_.localTime();
    // Year 2031, month 3 and day 9 give 20310309.
    store_.set("isSaveDateString", std::to_string((today.year * 100 + today.month) * 100 + today.day));

    app::Settings settings = app::readSettings();
    settings.game.gameServerBaseAddress = drive::directAddress;
    app_.emplace(drive::HeadlessApp::Options{.settings = settings}, clock_, store_, network_);

    platform::Stage& stage = app_->stage();
    for (int frame = 0;; ++frame) {
        if (frame == mostFrames) {
            throw std::runtime_error("the title never offered its start button");
        }
        const platform::Element* start = drive::findDisplayed(stage, "btn_start");
        // Being displayed is not enough: a press at the button's centre must also reach it.
        if (start != nullptr && drive::reaches(start->bounds().centre(), *start)) {
            app_->press(start->bounds().centre());
            app_->release(start->bounds().centre());
            break;
        }
        frames(1);
    }
    for (int frame = 0; root().screens.gameMenuNum() != game::ScreenId::MainMap; ++frame) {
        if (frame == mostFrames) {
            throw std::runtime_error("the main map never opened");
        }
        frames(1);
    }
    settle();
}

void FuzzGame::settle() {
    // What the fuzzer did behind the screen ends as an event does, and its requests leave.
    app_->settle();
    // Each round may send new requests, so the queue is checked again; the bound turns an endless
    // exchange into an error.
    for (int round = 0; network_.busy(); ++round) {
        if (round == mostFrames) {
            throw std::runtime_error("the game sends request after request");
        }
        network_.deliver({});
        app_->settle();
    }
}

void FuzzGame::backToMainMap() {
    constexpr int mostSteps = 8;
    constexpr int framesForAStep = 30;
    // At most 8 presses with 30 frames after each, so 240 frames; none when the main map already
    // shows.
    for (int step = 0; step < mostSteps && root().screens.gameMenuNum() != game::ScreenId::MainMap; ++step) {
        app_->pressKey(platform::Key::Back);
        frames(framesForAStep);
    }
    if (root().screens.gameMenuNum() != game::ScreenId::MainMap) {
        throw std::runtime_error("the Back key never led back to the main map from screen " +
                                 std::to_string(static_cast<int>(root().screens.gameMenuNum())) +
                                 (root().popups.isOpen() ? ", under a popup" : ""));
    }
    settle();
}

void FuzzGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock_.advance(1);
        app_->runFrame();
    }
}

// Takes two requests, as the first answer gives the key and the record loaded with it gives the
// uid. It runs while members are still being built, so it may use the server but not the app. A
// missing field throws.
harness::Account FuzzGame::join(const std::string& nickname) {
    const backend::Response created =
        server_.handle({std::string(protocol::path(Request::IDMake)), "ni=" + nickname + "&pn=07", "", ""});
    const nlohmann::json answer = nlohmann::json::parse(created.body);
    harness::Account account{0, answer.at("key")};
    const backend::Response loaded =
        server_.handle({std::string(protocol::path(Request::DataLoad)), "key=" + account.key, "", ""});
    account.uid = nlohmann::json::parse(loaded.body).at("info").at(0).at("uid");
    return account;
}

} // namespace fuzz
