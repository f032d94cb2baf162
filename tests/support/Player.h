#pragma once

#include "app/Settings.h"
#include "platform/Keyboard.h"
#include "support/Account.h"
#include "support/DeviceStore.h"
#include "support/TestNetwork.h"
#include "support/World.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drive {
class HeadlessApp;
}
namespace game {
class GameRoot;
}

namespace support {

inline constexpr std::array languages{"ko", "en"};

/// A device with the real game on it, played by touch. This is all that most tests need:
///
///     World world;
///     Player ann(world, {.gold = 500, .jewels = {3}});
///     ann.start();
///     ann.tap("btn_menu4");
///     ann.waitFor("mc_vault");
///     ann.look("vault");
///     EXPECT_EQ(ann.text("mc_jewel1.txt_num"), "3");
///     EXPECT_EQ(ann.record().gold(), 500);
///
/// A path names displayed elements, each at any depth below the one before; of several, the one that a touch would
/// reach wins. What cannot be done (nothing at a path, a wait in vain) throws, which fails the test with the reason.
class Player {
public:
    /// Makes the account through real requests. The game is not running yet: call `start` or `launch`.
    explicit Player(World& world, const Account& account = {});
    Player(World& world, const EmptyDevice& device);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The app

    /// Read at each launch.
    app::Settings settings;

    /// Launches the game, ending a run under way, and runs no frame.
    void launch();
    /// Launches the game and touches its way through the title to the main map; then forgets the sounds and requests.
    void start();
    /// Ends the app as closing its window does. The store and the network's rules stay.
    void quit();
    /// Ends the app between two display frames, as a phone that is switched off does: only what the store had flushed
    /// is kept, and the answers under way are lost.
    void kill();
    /// Quits, stays away for a while, and starts again.
    void restart(int secondsAway = 0);
    void pause();
    void resume();
    /// False before the launch and once the app has ended.
    bool running() const;

    // Time, for the whole world

    void frames(int count) { world_.frames(count); }
    void seconds(int count);
    /// Runs frames until the condition holds; `what` names it when it never does.
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   int mostSeconds = 30);
    void waitFor(std::string_view path);
    void waitWhileShown(std::string_view path);
    /// Runs frames until no request is under way, held ones apart.
    void settle();

    // Touch and keys, through the real hit test. None runs a frame unless it says so.

    /// At the element's centre, even when something covers it.
    void tap(std::string_view path);
    void tap(platform::Point point);
    /// Waits until a touch would reach the element, taps it and runs one frame.
    void tapWhenReady(std::string_view path);
    void press(std::string_view path) { press(centre(path)); }
    void press(platform::Point point);
    void move(platform::Point point);
    void release(platform::Point point);
    /// Where the finger is.
    void release();
    /// Presses, moves in even steps of one frame each, and releases.
    void drag(platform::Point from, platform::Point to, int steps = 6);
    void back() { pressKey(platform::Key::Back); }
    void pressKey(platform::Key key);
    /// Into the entry field that has the focus, or else the topmost one.
    void type(std::string_view text);
    /// Plays the mining run under way to its end, as the scripted miner does: it only presses and releases.
    void playMiningRun(int mostSeconds = 90);

    // What the player sees and hears

    bool shown(std::string_view path);
    /// Shown, and a touch at its centre goes to it or to something in it.
    bool reachable(std::string_view path);
    platform::Element& element(std::string_view path);
    platform::Point centre(std::string_view path) { return element(path).bounds().centre(); }
    std::string text(std::string_view path) { return element(path).text(); }
    int state(std::string_view path) { return element(path).state(); }
    std::string label(std::string_view path) { return std::string(element(path).label()); }
    /// Whether some text on the stage contains these words.
    bool sees(std::string_view words);
    /// The sounds started since the last call, such as "efs_1".
    std::vector<std::string> sounds();
    /// The music that is playing; empty for none.
    std::string track();
    /// Everything displayed, as JSON: for finding out why a test fails.
    std::string tree();

    /// For every screen and popup, in both `languages`, once it has finished opening. Fails the test when a text has
    /// to shrink below 13 pixels or split a word, or a control within reach is under 44 by 44. With QUORVEL_SHOTS=DIR
    /// it also writes DIR/name.png (name-ko.png in Korean), at QUORVEL_SHOT_SIZE=1920x1080 if that is set.
    void look(const std::string& name);

    // Behind the screen

    game::GameRoot& root();
    platform::Stage& stage();
    /// Also knows the links that were opened: `app().shell().openedUrls` (include "drive/HeadlessApp.h").
    drive::HeadlessApp& app();
    DeviceStore& store() { return store_; }
    TestNetwork& network() { return network_; }
    /// Asks the server as a launch does, so it also uses up the news of who helped or robbed the player.
    ServerRecord record();
    int uid();
    /// A request in this player's name straight to the server, running or not; `uid` is the own one unless given.
    platform::Json post(Request kind, platform::HttpRequest::Pairs form = {});

private:
    void makeAccount(const Account& account);
    std::string key() const;

    World& world_;
    std::string language_;
    DeviceStore store_;
    TestNetwork network_;
    std::unique_ptr<drive::HeadlessApp> app_;
    int uid_ = 0;
};

} // namespace support
