#include "backend/HttpServer.h"
#include "drive/DirectNetwork.h"
#include "harness/Process.h"
#include "harness/ScratchFolder.h"
#include "platform/FileStore.h"
#include "platform/Files.h"
#include "platform/Stage.h"
#include "platform/sdl/Canvas.h"
#include "support/Player.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <thread>

namespace app {
namespace {

using platform::sdl::Area;
using platform::sdl::Bitmap;
using platform::sdl::Pixel;

constexpr const char* storeName = "zkquorvelGameGooglePlayGameData";
/// Not the stage's shape, so that the picture and the touches must both allow for the bars.
constexpr platform::sdl::Viewport screen{1100, 600};
constexpr Area wholeScreen{0, 0, screen.width, screen.height};

/// The real program on a virtual X screen. A headless twin with the same account is played alongside it, and says
/// where the controls are and what the screen should show.
class RealWindow : public testing::TestWithParam<const char*> {
protected:
    /// The twin has an account, which the window's store shares.
    RealWindow() : RealWindow(support::Account{}) {
        platform::FileStore store(scratch.file("store"));
        store.open(storeName);
        for (const char* key : {"quorvelGameUserKey", "quorvelGameTutorialArray", "isSaveDateString"}) {
            store.set(key, twin.store().get(key));
        }
        store.flush();
    }

    template <typename Device>
    explicit RealWindow(const Device& device) : twinOnDevice(std::make_unique<support::Player>(world, device)) {}

    ~RealWindow() override {
        game.reset();
        xServer.stop(SIGTERM);
    }

    void launch() {
        // The graphics drivers keep memory to the end, which the sanitizers would call leaks.
        game.emplace(std::vector<std::string>{
            "env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + scratch.file("sound"),
            "ASAN_OPTIONS=detect_leaks=0", GAME_PROGRAM, "--server", serverAddress, "--store", scratch.file("store"),
            "--lang", "en", "--renderer", GetParam()});
        waitUntil("the window", [this] {
            return xdotool({"search", "--onlyvisible", "--name", "Quorvel Mine", "windowmove", "0", "0", "windowsize",
                            std::to_string(screen.width), std::to_string(screen.height), "windowfocus"});
        });
        twin.launch();
    }

    /// xdotool reads what it types in the locale's encoding, and a new system may have no locale set.
    bool xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", display, "LC_ALL=C.UTF-8", "xdotool"});
        return harness::Process(words).wait() == 0;
    }

    /// Taps the control on the twin, and clicks it in the window until that has followed: a control may be seen
    /// a little before it takes touches.
    void click(const std::string& path) {
        const Bitmap before = twinAtRest();
        const platform::Rect place = screen.transform().apply(twin.element(path).bounds());
        twin.tap(path);
        const Bitmap after = twinAtRest();
        waitUntil("the effect of " + path, [&] {
            // The game is held meanwhile, so that the click cannot land on the next screen.
            game->send(SIGSTOP);
            if (shows(before, Area::nearest(place))) {
                xdotool({"mousemove", std::to_string(std::lround(place.centre().x)),
                         std::to_string(std::lround(place.centre().y)), "click", "1"});
            }
            game->send(SIGCONT);
            return twin.running() ? shows(after, wholeScreen) : !game->running();
        });
    }

    /// Types into the window as into the twin; the field that has the focus takes it in both.
    void type(const std::string& text) {
        twin.type(text);
        const Bitmap after = twinAtRest();
        xdotool({"type", "--delay", "50", text});
        waitUntil("the typed " + text, [&] { return shows(after, wholeScreen); });
    }

    /// Waits until the window shows what the twin shows once it has come to rest.
    void expectLikeTwin(const std::string& what) {
        const Bitmap wanted = twinAtRest();
        waitUntil(what, [&] { return shows(wanted, wholeScreen); });
    }

    /// Ends the program as closing its window does.
    void closeWindow() {
        twin.quit();
        game->send(SIGTERM);
        EXPECT_EQ(game->wait(), 0);
    }

    std::string storedKey() const {
        const auto stored = platform::readFile(scratch.file("store/") + storeName + ".json");
        return platform::Json::parse(stored.value()).value()["quorvelGameUserKey"].text().value_or("");
    }

    /// The record of the window's account, as the server keeps it.
    platform::Json storedRecord() {
        const platform::HttpResponse answer = drive::askServer(
            world.server(), {std::string(drive::directAddress).append(protocol::path(support::Request::DataLoad)),
                             {{"key", storedKey()}}});
        return platform::Json::parse(answer.body).value();
    }

    void pressBack() {
        twin.back();
        const Bitmap after = twinAtRest();
        xdotool({"key", "Escape"});
        waitUntil("the effect of Back", [&] { return shows(after, wholeScreen); });
    }

    static void waitUntil(const std::string& what, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("waited in vain for " + what);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    harness::ScratchFolder scratch;
    support::World world;
    std::unique_ptr<support::Player> twinOnDevice;
    support::Player& twin = *twinOnDevice;
    std::optional<backend::HttpServer> server{std::in_place, world.server()};
    const std::string serverAddress = server->url();
    harness::Process xServer{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", scratch.file(""),
                              "-screen", "0",
                              std::to_string(screen.width) + 'x' + std::to_string(screen.height) + "x24"}};
    const std::string display = "DISPLAY=:" + xServer.readLine().value();
    std::optional<harness::Process> game;

private:
    Bitmap twinAtRest() {
        twin.seconds(3);
        platform::DrawList list;
        twin.stage().paint(list);
        canvas_.draw(list, screen);
        return canvas_.bitmap();
    }

    /// Whether most pixels of the area have nearly the wanted colour. Xvfb's file ends with the screen's pixels.
    bool shows(const Bitmap& wanted, const Area& area) const {
        const std::string dump = platform::readFile(scratch.file("Xvfb_screen0")).value();
        Bitmap shown(wanted.width, wanted.height);
        const std::size_t bytes = shown.pixels.size() * sizeof(Pixel);
        std::memcpy(shown.pixels.data(), dump.data() + dump.size() - bytes, bytes);

        int compared = 0;
        int alike = 0;
        for (int y = area.top; y < area.bottom; y += 3) {
            for (int x = area.left; x < area.right; x += 3, ++compared) {
                const auto near = [&](unsigned shift) {
                    const auto channel = [shift](Pixel pixel) { return static_cast<int>(pixel >> shift & 255U); };
                    return std::abs(channel(shown.row(y)[x]) - channel(wanted.row(y)[x])) <= 8;
                };
                alike += near(0) && near(8) && near(16) ? 1 : 0;
            }
        }
        return alike > compared * 3 / 4;
    }

    platform::sdl::Canvas canvas_;
};

TEST_P(RealWindow, ShowsTheGameTakesTouchesAndKeysSoundsAndSaves) {
    launch();
    click("btn_start");
    click("btn_adbanner");
    waitUntil("the click in the store", [this] {
        const auto stored = platform::readFile(scratch.file("store/") + storeName + ".json");
        return platform::Json::parse(stored.value()).value()["bannerClickCountNum"].integer() == 1;
    });
    waitUntil("a sound", [this] {
        return platform::readFile(scratch.file("sound")).value_or("").find_first_not_of('\0') != std::string::npos;
    });

    pressBack();
    pressBack();
    click("btn_yes");
    EXPECT_EQ(game->wait(), 0);
}

/// A device that has never held an account.
class FirstLaunchWindow : public RealWindow {
protected:
    FirstLaunchWindow() : RealWindow(support::EmptyDevice{}) {}
};

TEST_P(FirstLaunchWindow, LeadsANewPlayerToTheMainMapThenStraightToTheTitleAndWithoutAServerToTheEnd) {
    launch();
    click("btn_next");
    for (const char* key : {"mc_key0", "mc_key7", "btn_ok"}) {
        click(key);
    }
    type("광부Ann");
    click("btn_ok2");
    EXPECT_EQ(twin.text("txt_msg2"), "Nice NickName!");
    click("btn_ok2");
    click("btn_start");
    EXPECT_TRUE(twin.shown("mc_mainui.txt_gold"));
    const std::string key = storedKey();
    const platform::Json record = storedRecord();
    EXPECT_EQ(record["info"][0]["nick"].text(), "광부Ann");
    EXPECT_EQ(record["item"][0]["quorvelGameVaultPN"].text(), "07");
    closeWindow();

    launch();
    EXPECT_FALSE(twin.shown("btn_next"));
    expectLikeTwin("the title");
    EXPECT_EQ(storedKey(), key);
    click("btn_start");
    closeWindow();

    server.reset();
    twin.network().loseRequests(support::Request::DataLoad, support::TestNetwork::always);
    launch();
    expectLikeTwin("the connection error");
    EXPECT_TRUE(twin.shown("btn_yes10"));
    click("btn_yes10");
    EXPECT_EQ(game->wait(), 0);
    EXPECT_EQ(storedKey(), key);
}

INSTANTIATE_TEST_SUITE_P(, FirstLaunchWindow, testing::Values("software"), [](const auto& run) { return run.param; });

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values("software", "gpu"), [](const auto& run) { return run.param; });

} // namespace
} // namespace app
