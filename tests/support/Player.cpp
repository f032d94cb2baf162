/*
 * Drives the real game on a simulated device: touches and keys go to the headless app, and time
 * passes through the world's frames. The store and network belong to the player and outlive each
 * app, so a relaunch finds what the last run left. Waiting functions run frames until a condition
 * holds and throw when it takes too long. Calls that need the app throw before a launch.
 */
#include "support/Player.h"

#include "drive/Camera.h"
#include "drive/DirectNetwork.h"
#include "drive/HeadlessApp.h"
#include "drive/Inspection.h"
#include "drive/ScriptedMiner.h"
#include "mainmap/MiningScreen.h"
#include "root/GameRoot.h"
#include "support/Legibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

using platform::Point;

// Once the delegated constructor is done the object counts as built, so if makeAccount throws, the
// destructor still runs and takes the player off the world's list.
Player::Player(World& world, const Account& account) : Player(world, EmptyDevice{account.language}) {
    makeAccount(account);
}

Player::Player(World& world, const EmptyDevice& device)
    : settings(app::readSettings()), world_(world), language_(device.language), network_(world.server()) {
    settings.game.gameServerBaseAddress = drive::directAddress;
    // The world keeps a bare pointer, which the destructor removes; the world must outlive its
    // players.
    world_.players_.push_back(this);
}

Player::~Player() {
    std::erase(world_.players_, this);
}

void Player::launch() {
    // The old app must be gone before the new one is built on the same store and network; the
    // assignment alone would destroy it only afterwards.
    quit();
    // Each launch takes the world's next seed, so the order of launches decides which seed a run
    // gets.
    app_ = std::make_unique<drive::HeadlessApp>(drive::HeadlessApp::Options{settings, language_, world_.nextSeed_++},
                                                world_.clock(), store_, network_);
}

void Player::start() {
    launch();
    tapWhenReady("btn_start");
    waitUntil([this] { return root().screens.gameMenuNum() == game::ScreenId::MainMap; }, "the main map");
    settle();
    network_.clearLog();
    // The sounds are taken and dropped, so a test hears only what follows the start.
    sounds();
}

void Player::quit() {
    app_.reset();
}

void Player::kill() {
    // Closing would flush what the app had set, which a killed app never does.
    platform::Json::Object flushed = store_.flushed();
    if (app_) {
        app_->kill();
    }
    app_.reset();
    store_.restore(std::move(flushed));
}

void Player::restart(int secondsAway) {
    // Quits first, so the time away passes without this app running.
    quit();
    world_.skipSeconds(secondsAway);
    start();
}

void Player::pause() {
    app().setPaused(true);
}

void Player::resume() {
    app().setPaused(false);
}

bool Player::running() const {
    return app_ && !app_->ended();
}

void Player::seconds(int count) {
    frames(count * platform::framesPerSecond);
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what, int mostSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and it
    // gets a last test after the final frame allowed.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == mostSeconds * platform::framesPerSecond) {
            throw std::runtime_error("waited in vain for " + std::string(what));
        }
        frames(1);
    }
}

void Player::waitFor(std::string_view path) {
    waitUntil([&] { return shown(path); }, path);
}

void Player::waitWhileShown(std::string_view path) {
    waitUntil([&] { return !shown(path); }, "the end of " + std::string(path));
}

void Player::settle() {
    // What a test did behind the screen ends as an event does, and its requests leave.
    if (running()) {
        app().settle();
    }
    // An ended app counts as settled, whatever its network still holds.
    waitUntil([this] { return !running() || !network_.busy(); }, "the last answer");
}

void Player::tap(std::string_view path) {
    tap(centre(path));
}

void Player::tap(Point point) {
    // No frame runs between press and release, so callers that need the effect run one themselves,
    // as tapWhenReady does.
    press(point);
    release(point);
}

void Player::tapWhenReady(std::string_view path) {
    waitUntil([&] { return reachable(path); }, "a touch to reach " + std::string(path));
    tap(path);
    frames(1);
}

void Player::press(Point point) {
    app().press(point);
}

void Player::move(Point point) {
    app().move(point);
}

void Player::release(Point point) {
    app().release(point);
}

void Player::release() {
    release(stage().finger().position());
}

void Player::drag(Point from, Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // With 6 steps from x = 0 to x = 60 the finger moves to 10, 20 and so on up to 60.
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        move({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        frames(1);
    }
    release(to);
}

void Player::pressKey(platform::Key key) {
    app().pressKey(key);
}

void Player::playMiningRun(int mostSeconds) {
    const game::MiningRun& run = root().screens.mining().run();
    drive::ScriptedMiner miner;
    // The condition does the playing: the miner acts once before each frame, and the wait ends
    // when the run does.
    waitUntil(
        [&] {
            miner.play(run, stage());
            return !run.running();
        },
        "the end of the run", mostSeconds);
    // The run can end while the miner still holds the finger down.
    release();
}

void Player::type(std::string_view text) {
    if (!app().type(text)) {
        throw std::runtime_error("no entry field is shown");
    }
}

bool Player::shown(std::string_view path) {
    return drive::findDisplayed(stage(), path) != nullptr;
}

bool Player::reachable(std::string_view path) {
    const platform::Element* found = drive::findDisplayed(stage(), path);
    // Being displayed isn't enough: something on top may take the touch at the centre.
    return found != nullptr && drive::reaches(found->bounds().centre(), *found);
}

platform::Element& Player::element(std::string_view path) {
    platform::Element* found = drive::findDisplayed(stage(), path);
    if (found == nullptr) {
        throw std::runtime_error("nothing is shown at " + std::string(path));
    }
    return *found;
}

bool Player::sees(std::string_view words) {
    platform::DrawList list;
    stage().paint(list);
    // The words must stand within a single painted text; a phrase spread over two isn't found.
    return std::ranges::any_of(list, [words](const platform::DrawCommand& command) {
        return command.text != nullptr && command.text->text.find(words) != std::string::npos;
    });
}

std::vector<std::string> Player::sounds() {
    return app().takeSounds();
}

std::string Player::track() {
    return app().audio().track;
}

std::string Player::tree() {
    return drive::describeTree(stage()).dump();
}

void Player::look(const std::string& name) {
    // Korean pictures get their own name, "vault-ko" beside "vault", unless the name already ends
    // that way.
    const std::string shot = stage().korean() && !name.ends_with("-ko") ? name + "-ko" : name;
    for (const std::string& fault : legibilityFaults(stage())) {
        // Records a failure without stopping, so all the faults are listed and the picture is
        // still taken.
        ADD_FAILURE() << shot << ": " << fault;
    }
    if (const char* folder = std::getenv("QUORVEL_SHOTS")) {
        const char* size = std::getenv("QUORVEL_SHOT_SIZE");
        std::filesystem::create_directories(folder);
        drive::Camera(stage(), drive::parseSize(size != nullptr ? size : "800x480").value())
            .shoot(std::string(folder) + '/' + shot + ".png");
    }
}

game::GameRoot& Player::root() {
    return app().root();
}

platform::Stage& Player::stage() {
    return app().stage();
}

drive::HeadlessApp& Player::app() {
    if (!app_) {
        throw std::runtime_error("the game has not been launched");
    }
    return *app_;
}

} // namespace support
