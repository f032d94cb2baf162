#include "simulation/Simulation.h"

#include "drive/HeadlessApp.h"
#include "mainmap/MiningScreen.h"
#include "platform/Element.h"
#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "server/ServerClient.h"
#include "support/Player.h"
#include "support/WireRecord.h"
#include "vault/LootMode.h"
#include "vault/VaultScreen.h"

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace simulation {
namespace {

using support::Request;
using Fate = support::TestNetwork::Fate;
using game::ScreenId;

constexpr float stageWidth = 800;
constexpr float stageHeight = 480;

/// The kinds that a hostile network refuses or garbles now and then; account creation and the load are among them.
constexpr std::array anyKind{
    Request::IDMake,       Request::DataLoad,      Request::CashPlus,    Request::CashMinus,
    Request::GoldPlus,     Request::GoldMinus,     Request::DataSave,    Request::TimeSave,
    Request::ItemSave,     Request::JewelSellLoad, Request::MissionLoad, Request::JewelStealUserLoad,
    Request::JewelBuyLoad, Request::JewelBuyProc,  Request::MissionDone, Request::ExpLevelUpdate};

/// Controls that lead on from the first screens, the popups and the tutorial, with their numbered twins; the rest is
/// found by chance.
constexpr std::array wayOn{"btn_next", "btn_start", "btn_ok", "btn_yes", "btn_retry", "btn_close",
                           "btn_exit", "btn_back",  "btn_x",  "mc_key0", "mc_key7"};

support::Account accountFor(Start start) {
    if (start == Start::Late) {
        return {.nickname = "Veteran",
                .cash = 400,
                .gold = 2'500'000,
                .level = 14,
                .vaultLevel = 6,
                .password = "4821",
                .jewels = {40, 30, 22, 15, 12, 9, 7, 5, 4, 3, 2, 2, 1, 1},
                .materials = {60, 50, 40, 30, 25, 20, 15, 12, 10, 8, 6, 4, 3, 2},
                .minerals = {20, 18, 16, 14, 12, 10, 8, 6, 5, 4, 3, 2, 1, 1},
                .machines = {9, 8, 8, 7, 6, 6, 5, 4, 3, 3, 2, 2, 1, 1},
                .mineItems = {3, 2, 2, 1},
                .vaultItems = {2, 2, 1, 1, 1}};
    }
    return {.nickname = "Miner",
            .cash = 40,
            .gold = 6'000,
            .level = 4,
            .jewels = {6, 3, 1},
            .materials = {12, 6, 2},
            .minerals = {5, 2},
            .machines = {2, 1, 1},
            .mineItems = {1, 1},
            .vaultItems = {1}};
}

std::string garbled(std::string body, std::mt19937_64& random) {
    if (body.empty()) {
        return "{";
    }
    switch (std::uniform_int_distribution(0, 4)(random)) {
    case 0: body.resize(std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(random)); break;
    case 1: body[std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(random)] = '-'; break;
    case 2:
        for (char& letter : body) {
            if (letter >= '0' && letter <= '9') {
                letter = '9';
            }
        }
        break;
    case 3: body = R"({"result":"ok"})"; break;
    default: body = "<html>busy</html>"; break;
    }
    return body;
}

/// What a run that ends the app leaves on the server.
struct Ended {
    std::string failure;
    /// What the server holds for the player; empty when the device has no account to compare.
    std::string held;
    /// How long the app ran on after the network went down.
    int framesCutOff = 0;
};

/// On a dead network a request either never reaches the server or loses its answer; which one follows from what it
/// says, so that a resend fares as the first sending did and the reference can hold what the run loses.
Fate cutOff(const support::Sent& sent, bool held) {
    std::string content(protocol::path(sent.kind));
    for (const auto& [name, value] : sent.request.form) {
        content += name + '=' + value + '&';
    }
    const bool reached = std::hash<std::string>{}(content) % 2 == 0;
    if (held) {
        return reached ? Fate::AnswerHeld : Fate::RequestHeld;
    }
    return reached ? Fate::AnswerLost : Fate::RequestLost;
}

class Monkey {
public:
    Monkey(const Run& run, support::World& world)
        : run_(run), world_(world), random_(run.seed),
          player_(run.start == Start::EmptyDevice ? std::make_unique<support::Player>(world, support::EmptyDevice{})
                                                  : std::make_unique<support::Player>(world, accountFor(run.start))) {
        std::mt19937_64 ending(run.seed ^ 0x5eedU);
        endingAction_ = std::uniform_int_distribution(run.actions / 5, run.actions - 1)(ending);
        if (run.weather == Weather::Killed && ending() % 2 == 0) {
            atAWrite_ = Write{.after = std::uniform_int_distribution(1, 12)(ending),
                              .passing = std::uniform_int_distribution(0, 2)(ending)};
        }
    }

    /// The run as it is: the app ends at the instant, and is launched again on the mended network.
    Ended endAndComeBack() {
        Ended ended;
        playToTheInstant(false);
        if (run_.weather == Weather::Killed) {
            player_->kill();
        } else {
            player_->network().loseUnderWay();
            player_->network().setFate([](const support::Sent& sent) { return cutOff(sent, false); });
            // A player who waits for the connection error; with nothing to send, the app is closed.
            for (; player_->running() && !player_->reachable("btn_yes10") && ended.framesCutOff < 60 * 30;
                 ++ended.framesCutOff) {
                player_->frames(1);
            }
            if (player_->reachable("btn_yes10")) {
                player_->tap("btn_yes10");
            }
            player_->quit();
        }
        player_->network().mend();
        if (comeBack()) {
            ended.failure = recordDifference();
            ended.held = serverHolds();
        }
        return ended;
    }

    /// The reference: at the same instant the player stops touching, every request under way is answered and the loot
    /// picked is credited; then the app is launched again.
    Ended stopAndSettle(int framesCutOff) {
        playToTheInstant(true);
        support::TestNetwork& network = player_->network();
        if (run_.weather == Weather::CutOff) {
            // What the game drops at its first failure is lost here as in the run; the rest waits for the end.
            const auto dropped = [](const support::Sent& sent) {
                return !game::ServerClient::resendsOnFailure(sent.kind);
            };
            network.loseUnderWay(dropped);
            network.holdUnderWay();
            network.setFate([dropped](const support::Sent& sent) { return cutOff(sent, !dropped(sent)); });
            player_->frames(framesCutOff);
        }
        // A load that the ended app never heard of shows nothing at its next launch, so here it shows nothing either.
        network.strandUnderWay([](const support::Sent& sent) { return !game::ServerClient::changesRecord(sent.kind); });
        network.mend();
        player_->settle();
        if (player_->running() && player_->root().flags.isOpenSafeOKNum && !player_->root().flags.isTutorialModeNum) {
            player_->root().screens.vault().loot().leave();
            player_->settle();
        }
        player_->quit();
        Ended reference;
        if (comeBack()) {
            reference.held = serverHolds();
        }
        return reference;
    }

    std::string play() {
        player_->network().setFate([this](const support::Sent&) { return weather(); });
        player_->launch();
        for (int action = 0; action < run_.actions; ++action) {
            act();
        }
        player_->network().mend();
        if (!reachHome()) {
            return "the main map could not be reached again; the stage holds " + player_->tree();
        }
        if (run_.weather == Weather::Lossy) {
            return recordDifference();
        }
        return {};
    }

private:
    int roll(int below) { return std::uniform_int_distribution(0, below - 1)(random_); }

    /// Plays on to the instant of the app's end: past a random action, either between two display frames while a
    /// request that changes the record is under way, or, for a killed app, just after a random write of the device's
    /// store is kept, within whatever event makes it, when none, one or two of the event's requests have left. The
    /// reference stops at the same write, where the player puts the phone down. Or at the end of the run. From there
    /// the server's clock stands, so that the residents do the same in the run and in its reference; the news of who
    /// called on the player is taken now, since both launch once more.
    void playToTheInstant(bool reference) {
        struct Instant {};
        player_->network().setFate([this](const support::Sent&) { return weather(); });
        player_->launch();
        try {
            for (int action = 0; action < run_.actions; ++action) {
                if (action == endingAction_) {
                    if (atAWrite_) {
                        endAtAWrite(reference);
                        world_.beforeEachFrame = [this] {
                            if (stopped_) {
                                throw Instant{};
                            }
                        };
                    } else {
                        world_.beforeEachFrame = [this] {
                            if (player_->running() && player_->network().carries([](const support::Sent& sent) {
                                    return game::ServerClient::changesRecord(sent.kind);
                                })) {
                                throw Instant{};
                            }
                        };
                    }
                }
                if (stopped_) {
                    break;
                }
                act();
            }
        } catch (const Instant&) {
        }
        world_.beforeEachFrame = nullptr;
        stopped_ = false;
        world_.stopServerClock();
        if (hasAccount()) {
            player_->record();
        }
    }

    // An app switched off just before a write is kept has lived on since the write before, while the reference would
    // stop there: the two would part in what the residents do in that time. `EveryInstant` tries those instants.
    void endAtAWrite(bool reference) {
        support::DeviceStore& store = player_->store();
        const int write = store.writes() + atAWrite_->after;
        if (reference) {
            store.watchWrite(write, [this] { stopped_ = true; });
            return;
        }
        store.switchOffAt(write, true, [this] {
            player_->network().switchOff(atAWrite_->passing);
            stopped_ = true;
        });
    }

    bool hasAccount() { return player_->store().get("quorvelGameUserKey").text().value_or("") != ""; }

    /// Launches the game on its store and goes to the main map, touching only Start; false without an account.
    bool comeBack() {
        if (!hasAccount()) {
            return false;
        }
        player_->start();
        return true;
    }

    /// The record's fields, and what the stand and the missions hold. Serials are left out, and so are the orders of
    /// a set, which chance draws afresh whenever one is made.
    std::string serverHolds() {
        const support::ServerRecord record = player_->record();
        std::ostringstream held;
        const game::PlayerRecord names;
        for (const support::WireFields& fields : {support::wireFields(names), support::wireEndTimes(names)}) {
            for (const auto& [field, value] : fields) {
                held << field << ": " << record.text(field) << "\n";
            }
        }
        const platform::Json stand = player_->post(Request::JewelSellLoad)["List"];
        for (int box = 1; box <= protocol::saleBoxCount; ++box) {
            const platform::Json& slot = stand["slot" + std::to_string(box)];
            held << "box " << box << ":";
            for (const char* member : {"status", "typ", "cnt", "price"}) {
                held << ' ' << slot[member].text().value_or("-");
            }
            held << "\n";
        }
        // Of a set that the server holds only in part, or not at all, the next visit to the missions makes a fresh
        // one: it stands for five open orders.
        const platform::Json missions = player_->post(Request::MissionLoad);
        const bool whole = missions["result"].text() == protocol::result::ok;
        for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
            const platform::Json& mission = missions["List"]["slot" + std::to_string(slot)];
            held << "mission " << slot << ": " << (whole ? mission["status"].text().value_or("-") : "1") << ' '
                 << (whole ? mission["actuid"].text().value_or("-") : "0") << "\n";
        }
        return held.str();
    }

    Fate weather() {
        const int chance = roll(100);
        if (chance < 8) {
            return Fate::RequestLost;
        }
        if (chance < 8 + run_.lostAnswers) {
            return Fate::AnswerLost;
        }
        if (chance < 12 + run_.lostAnswers) {
            return Fate::RequestHeld;
        }
        if (chance < 17 + run_.lostAnswers) {
            return Fate::AnswerHeld;
        }
        return Fate::Arrives;
    }

    platform::Point anywhere() {
        return {static_cast<float>(roll(static_cast<int>(stageWidth))),
                static_cast<float>(roll(static_cast<int>(stageHeight)))};
    }

    /// Every displayed element that answers a touch, in the order of the tree.
    std::vector<platform::Element*> touchables() {
        std::vector<platform::Element*> found;
        std::vector<platform::Element*> open{&player_->stage().root()};
        while (!open.empty()) {
            platform::Element* element = open.back();
            open.pop_back();
            if (!element->displayed()) {
                continue;
            }
            if (element->hasTouchHandler()) {
                found.push_back(element);
            }
            open.insert(open.end(), element->children().begin(), element->children().end());
        }
        return found;
    }

    void tapSomething() {
        const std::vector<platform::Element*> candidates = touchables();
        if (!candidates.empty()) {
            tap(candidates[roll(static_cast<int>(candidates.size()))]->bounds().centre());
        }
    }

    // Once the instant has come within an action, the player touches nothing more.

    void tap(platform::Point point) {
        if (!stopped_) {
            player_->press(point);
        }
        if (!stopped_) {
            player_->release(point);
        }
    }

    void drag(platform::Point from, platform::Point to, int steps) {
        if (!stopped_) {
            player_->press(from);
        }
        for (int step = 1; step <= steps && !stopped_; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            player_->move({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
            player_->frames(1);
        }
        if (!stopped_) {
            player_->release(to);
        }
    }

    void act() {
        if (!player_->running()) {
            player_->launch();
            return;
        }
        support::TestNetwork& network = player_->network();
        if (run_.weather == Weather::Hostile && roll(100) < 6) {
            const Request kind = anyKind[roll(static_cast<int>(anyKind.size()))];
            if (roll(2) == 0) {
                network.refuse(kind, roll(2) == 0 ? "" : "Busy");
            } else {
                network.rewrite(kind, [this](std::string& body) { body = garbled(body, random_); });
            }
        }
        if (roll(100) < 6) {
            network.release();
        }
        const int chance = roll(100);
        if (chance < 40) {
            tapSomething();
            player_->frames(1 + roll(20));
        } else if (chance < 48) {
            tap(anywhere());
            player_->frames(1 + roll(10));
        } else if (chance < 55) {
            drag(anywhere(), anywhere(), 2 + roll(8));
        } else if (chance < 62) {
            if (!stopped_) {
                player_->back();
            }
            player_->frames(1 + roll(15));
        } else if (chance < 66) {
            static constexpr std::array texts{"07", "Ann", "가나다", "1234", "광부", "Quorvel Mine!!", ""};
            if (!stopped_) {
                player_->app().type(texts[roll(static_cast<int>(texts.size()))]);
            }
        } else if (chance < 69) {
            player_->pause();
            player_->frames(1 + roll(60));
            if (!stopped_) {
                player_->resume();
            }
        } else if (chance < 71) {
            player_->quit();
            world_.skipSeconds(roll(900));
            player_->launch();
        } else if (chance < 73) {
            world_.skipSeconds(1 + roll(600));
        } else {
            player_->frames(1 + roll(90));
        }
    }

    bool home() {
        game::GameRoot& root = player_->root();
        return root.screens.gameMenuNum() == ScreenId::MainMap && !root.popups.isOpen() && player_->shown("mc_mainui");
    }

    /// With the network well again, leads the player home as a patient player would: Back, the controls that lead
    /// on, and what else there is to touch. The connection-error popup is a home too: it ends the app, which the
    /// player starts again.
    bool reachHome() {
        for (int round = 0; round < 120; ++round) {
            if (!player_->running()) {
                player_->launch();
            }
            player_->frames(45);
            if (!player_->running()) {
                continue;
            }
            if (home()) {
                return true;
            }
            // A run ends when its clock runs out or all is caught, and the tutorial's practice run has no clock.
            if (mining()) {
                player_->playMiningRun();
                continue;
            }
            if (player_->root().popups.shows(game::PopupKind::ConnectionError)) {
                player_->tap("btn_yes10");
                continue;
            }
            if (player_->shown("txt_createname2") && roll(2) == 0) {
                player_->tap("txt_createname2");
                player_->app().type("Sim" + std::to_string(run_.seed % 1000));
            }
            // The tutorial stands aside while a popup shows.
            if (!player_->root().popups.isOpen() && followTheTutorial()) {
                continue;
            }
            if (round % 4 == 3) {
                player_->back();
                continue;
            }
            const std::vector<platform::Element*> candidates = touchables();
            std::vector<platform::Element*> onward;
            for (platform::Element* element : candidates) {
                if (std::ranges::any_of(
                        wayOn, [element](std::string_view stem) { return element->name().starts_with(stem); })) {
                    onward.push_back(element);
                }
            }
            const std::vector<platform::Element*>& pick = onward.empty() || roll(3) == 0 ? candidates : onward;
            if (!pick.empty()) {
                player_->tap(pick[roll(static_cast<int>(pick.size()))]->bounds().centre());
            }
        }
        return false;
    }

    /// Touches what the tutorial points at, as a player who reads it does; false when it points at nothing.
    bool followTheTutorial() {
        for (const char* control : {"mc_tutoloadclip.btn_blank1", "mc_tutoloadclip.btn_blank2",
                                    "mc_tutoloadclip.btn_blank3", "mc_tutoloadclip.btn_next"}) {
            if (player_->reachable(control)) {
                player_->tap(control);
                return true;
            }
        }
        return false;
    }

    bool mining() {
        game::GameRoot& root = player_->root();
        return root.screens.gameMenuNum() == ScreenId::Mining && root.screens.mining().run().running();
    }

    std::string recordDifference() {
        player_->settle();
        const auto ours = support::wireFields(player_->root().record);
        const support::ServerRecord theirs = player_->record();
        std::ostringstream differences;
        for (const auto& [field, value] : ours) {
            const std::string stored = theirs.text(field);
            if (stored != value) {
                differences << field << ": the game has " << value << ", the server " << stored << "; ";
            }
        }
        return differences.str();
    }

    /// Where a killed app ends within an event: just after the write so many after the ending action begins.
    struct Write {
        int after = 1;
        /// The requests of the event that leave before the rest are lost.
        int passing = 0;
    };

    const Run& run_;
    support::World& world_;
    std::mt19937_64 random_;
    std::unique_ptr<support::Player> player_;
    int endingAction_ = 0;
    std::optional<Write> atAWrite_;
    /// The instant has come: the player touches nothing more, and the next frame does not run.
    bool stopped_ = false;
};

/// The first line in which two accounts of what the server holds differ.
std::string firstDifference(const std::string& ended, const std::string& reference) {
    std::istringstream ours(ended);
    std::istringstream theirs(reference);
    for (std::string line, expected; std::getline(ours, line);) {
        std::getline(theirs, expected);
        if (line != expected) {
            return "after the end the server holds " + line + " where it should hold " + expected;
        }
    }
    return "the server holds less than it should";
}

support::World::Options worldFor(const Run& run) {
    return {.residents = backend::usualResidentCount, .seed = run.seed, .detectsRepeats = run.detectsRepeats};
}

std::string playAnEnding(const Run& run) {
    Ended ended;
    {
        support::World world(worldFor(run));
        ended = Monkey(run, world).endAndComeBack();
    }
    if (!ended.failure.empty() || ended.held.empty()) {
        return ended.failure;
    }
    support::World world(worldFor(run));
    const Ended reference = Monkey(run, world).stopAndSettle(ended.framesCutOff);
    return ended.held == reference.held ? "" : firstDifference(ended.held, reference.held);
}

} // namespace

std::string play(const Run& run) {
    std::string failure;
    try {
        if (run.weather == Weather::Killed || run.weather == Weather::CutOff) {
            failure = playAnEnding(run);
        } else {
            support::World world(worldFor(run));
            failure = Monkey(run, world).play();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return failure.empty() ? failure : "seed " + std::to_string(run.seed) + ": " + failure;
}

} // namespace simulation
