#include "bench/GameBench.h"

#include "backend/HttpServer.h"
#include "harness/Process.h"
#include "harness/ScratchFolder.h"
#include "platform/FileStore.h"
#include "platform/Files.h"
#include "platform/sdl/Canvas.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <sqlite3.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using game::ScreenId;

constexpr platform::sdl::Viewport stageSize{800, 480};

/// The screens that the main map's buttons open, and the overlays above it.
constexpr std::array screens{ScreenId::MineAreas, ScreenId::Vault,    ScreenId::StealList, ScreenId::SaleStand,
                             ScreenId::BuyList,   ScreenId::Missions, ScreenId::Shop,      ScreenId::Level,
                             ScreenId::Options,   ScreenId::HotPlace, ScreenId::Costumes};

/// A player far into the game, with every area open.
support::Account veteran() {
    support::Account account{.nickname = "가나다라마바사아자차카타파하호후",
                             .cash = 9'999'999,
                             .gold = 9'999'999,
                             .level = 20,
                             .vaultLevel = 9,
                             .password = "4821"};
    for (int kind = 1; kind <= 17; ++kind) {
        account.jewels.push_back(20);
        account.materials.push_back(20);
        account.minerals.push_back(20);
        account.machines.push_back(3);
    }
    return account;
}

constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

/// The resident set size of this process.
double megabytesInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// What the heap has handed out and not had back, on every thread. Unlike the resident size, it does not move with
/// the pages that the allocator keeps for threads that come and go.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}

/// Of the heap, what the database of the server inside this process holds.
double databaseMegabytes() {
    return static_cast<double>(sqlite3_memory_used()) / bytesPerMegabyte;
}

/// The processor time that a process has used so far.
double cpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game on the virtual clock, drawn in software after each step that is measured.
class Session {
public:
    Session() : world_({.residents = backend::usualResidentCount}), player_(world_, veteran()) { player_.start(); }

    double open(ScreenId id) {
        const auto start = Clock::now();
        player_.root().screens.menuProc(id);
        player_.frames(1);
        draw();
        return Milliseconds(Clock::now() - start).count();
    }

    void home() {
        player_.root().screens.menuProc(ScreenId::MainMap);
        player_.frames(1);
        draw();
    }

    /// A mining run in the area, as far as its first seconds, and back to the main map.
    void mine(int area) {
        player_.tap("btn_menu2");
        const std::string tile = "mc_minearea" + std::to_string(area);
        player_.waitFor(tile);
        for (int tries = 0; !player_.reachable(tile) && tries < 40; ++tries) {
            player_.drag({600, 100}, {400, 100});
            player_.frames(15);
        }
        player_.tap(tile);
        player_.waitFor("btn_go");
        player_.tap("btn_go");
        for (int frame = 0; frame < 90; ++frame) {
            player_.frames(1);
            draw();
        }
        home();
        player_.settle();
    }

    /// Minutes of play on the virtual clock: a screen a minute, drawn once a second.
    void play(int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            open(screens[static_cast<std::size_t>(minute) % screens.size()]);
            for (int second = 0; second < 60; ++second) {
                player_.seconds(1);
                draw();
            }
            home();
            // The fixture's log of every request it carried is no memory of the game's.
            player_.network().clearLog();
        }
    }

private:
    void draw() {
        platform::DrawList list;
        player_.stage().paint(list);
        canvas_.draw(list, stageSize);
    }

    support::World world_;
    support::Player player_;
    platform::sdl::Canvas canvas_;
};

/// The real program on a virtual X screen of the stage's size.
class Window {
public:
    Window()
        : xServer_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", scratch_.file(""), "-screen",
                    "0", "800x480x24"}),
          display_("DISPLAY=:" + xServer_.readLine().value()) {}

    ~Window() {
        game_.reset();
        xServer_.stop(SIGTERM);
    }

    /// Starts the game and waits for its first picture; returns how long that took.
    double launch(const std::vector<std::string>& options) {
        game_.reset();
        std::vector<std::string> command{"env",
                                         display_,
                                         "SDL_AUDIODRIVER=dummy",
                                         "QUORVEL_SAY_FIRST_PICTURE=1",
                                         GAME_PROGRAM,
                                         "--renderer",
                                         "software",
                                         "--lang",
                                         "en"};
        command.insert(command.end(), options.begin(), options.end());
        const auto start = Clock::now();
        game_.emplace(command);
        for (std::optional<std::string> line; (line = game_->readLine());) {
            if (*line == "first picture") {
                return std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        throw std::runtime_error("the game ended before its first picture");
    }

    bool xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", display_, "xdotool"});
        return harness::Process(words).wait() == 0;
    }

    /// The share of one core that the game uses over a few seconds.
    double load(std::chrono::seconds span) {
        const double before = cpuSeconds(game_->pid());
        std::this_thread::sleep_for(span);
        return (cpuSeconds(game_->pid()) - before) / static_cast<double>(span.count()) * 100;
    }

    /// Whether most of the screen shows what the bitmap does, give or take a little in each channel.
    bool shows(const platform::sdl::Bitmap& wanted) const {
        const std::string dump = platform::readFile(scratch_.file("Xvfb_screen0")).value();
        const std::size_t bytes = wanted.pixels.size() * sizeof(platform::sdl::Pixel);
        std::vector<platform::sdl::Pixel> shown(wanted.pixels.size());
        std::memcpy(shown.data(), dump.data() + dump.size() - bytes, bytes);
        std::size_t alike = 0;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            bool near = true;
            for (const unsigned shift : {0U, 8U, 16U}) {
                const auto channel = [shift](platform::sdl::Pixel pixel) {
                    return static_cast<int>(pixel >> shift & 255U);
                };
                near = near && std::abs(channel(shown[index]) - channel(wanted.pixels[index])) <= 8;
            }
            alike += near ? 1 : 0;
        }
        return alike * 4 > shown.size() * 3;
    }

    harness::ScratchFolder& scratch() { return scratch_; }

private:
    harness::ScratchFolder scratch_;
    harness::Process xServer_;
    std::string display_;
    std::optional<harness::Process> game_;
};

} // namespace

void measureScreens(Report& report) {
    report.heading("The game, in software at 800x480");
    Session session;
    double first = 0;
    double again = 0;
    for (const ScreenId id : screens) {
        first = std::max(first, session.open(id));
        session.home();
        again = std::max(again, session.open(id));
        session.home();
    }
    report.atMost("opening a screen the first time, slowest (ms)", first, 100);
    report.atMost("opening a screen again, slowest (ms)", again, 10);

    for (int area = 1; area <= 17; ++area) {
        session.mine(area);
    }
    const double visited = megabytesInUse();
    report.atMost("memory after every screen and area (MB)", visited, 70);
    session.play(30);
    const double heapAtHalfHour = heapMegabytes();
    const double databaseAtHalfHour = databaseMegabytes();
    session.play(30);
    const double databaseGrowth = databaseMegabytes() - databaseAtHalfHour;
    const double heapGrowth = heapMegabytes() - heapAtHalfHour - databaseGrowth;
    report.atMost("memory after an hour of play (MB)", megabytesInUse(), 70);
    report.atMost("heap growth over the second half hour, database aside (MB)", std::max(0.0, heapGrowth), 1);
    report.note("the server's database grew besides (MB)", databaseGrowth);
}

void measureProgram(Report& report) {
    report.heading("The game program under Xvfb, in software at 800x480");
    Window window;
    std::vector<double> launches;
    for (int launch = 0; launch < 5; ++launch) {
        harness::ScratchFolder store;
        launches.push_back(window.launch({"--store", store.file("")}));
    }
    std::ranges::sort(launches);
    report.atMost("launch to first picture, embedded server included, median (s)", launches[2], 0.25);

    // At rest on the main map: a twin on the same server says where Start is.
    support::World world;
    support::Player twin(world, veteran());
    backend::HttpServer server(world.server());
    {
        platform::FileStore store(window.scratch().file("store"));
        store.open("zkquorvelGameGooglePlayGameData");
        for (const char* key : {"quorvelGameUserKey", "quorvelGameTutorialArray", "isSaveDateString"}) {
            store.set(key, twin.store().get(key));
        }
        store.flush();
    }
    twin.launch();
    twin.waitUntil([&] { return twin.reachable("btn_start"); }, "Start");
    const platform::Point start = twin.centre("btn_start");
    window.launch({"--server", server.url(), "--store", window.scratch().file("store")});
    window.xdotool(
        {"search", "--onlyvisible", "--name", "Quorvel Mine", "windowmove", "0", "0", "windowsize", "800", "480"});
    std::this_thread::sleep_for(4s);
    window.xdotool(
        {"mousemove", std::to_string(std::lround(start.x)), std::to_string(std::lround(start.y)), "click", "1"});
    std::this_thread::sleep_for(4s);
    twin.tap("btn_start");
    twin.seconds(6);
    platform::DrawList list;
    twin.stage().paint(list);
    platform::sdl::Canvas canvas;
    canvas.draw(list, stageSize);
    if (!window.shows(canvas.bitmap())) {
        throw std::runtime_error("the game did not reach the main map");
    }
    report.atMost("processor at rest on the main map (% of a core)", window.load(5s), 4);
    window.xdotool({"search", "--name", "Quorvel Mine", "windowunmap"});
    std::this_thread::sleep_for(1s);
    report.atMost("processor with the window hidden (% of a core)", window.load(5s), 0.5);
}

} // namespace bench
