#include "bench/MiningBench.h"

#include "drive/HeadlessApp.h"
#include "drive/ScriptedMiner.h"
#include "economy/Tables.h"
#include "harness/ScratchFolder.h"
#include "mainmap/MiningScreen.h"
#include "platform/FileStore.h"
#include "platform/sdl/Canvas.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using game::MiningRun;
using support::Player;

constexpr int areaCount = game::tables::jewelMachineMaxNum;
constexpr int seeds = 20;
/// Early or late by up to this many display frames: a player's thumb, not a program's.
constexpr int slip = 2;
constexpr int rowFrames = 900;

int perfectRuns(const MiningRun::Setup& setup, int slipFrames) {
    return drive::ScriptedMiner::perfectRuns(setup, slipFrames, seeds);
}

void measureFairness(Report& report) {
    report.heading("Perfect runs of the scripted miner, of 20 seeds");
    std::vector<int> slipping(areaCount + 1);
    for (int area = 1; area <= areaCount; ++area) {
        const std::string name = "area " + std::to_string(area);
        report.atLeast(name + ", aiming exactly, with items",
                       perfectRuns({.area = area, .dynamite = 10, .speedUp = true, .increaseTime = true}, 0), 1);
        slipping[area] = perfectRuns({.area = area}, slip);
        if (area > 1) {
            report.note(name + ", two frames early or late, without items", slipping[area]);
        }
    }
    report.atLeast("area 1, two frames early or late, without items", slipping[1], seeds * 3.0 / 4);
    constexpr int lateAreas = 7;
    report.atMost("areas 11 to 17 on average, the same way",
                  std::accumulate(slipping.end() - lateAreas, slipping.end(), 0) / double{lateAreas},
                  slipping[1] / 2.0);
}

/// Runs display frames and draws each in software at the stage's size, as a window without a GPU does.
class Display {
public:
    explicit Display(Player& player) : player_(player) {}

    /// The time that the frame took to step and to draw.
    Milliseconds frame() {
        const Clock::time_point start = Clock::now();
        player_.frames(1);
        player_.stage().paint(list_);
        canvas_.draw(list_, {});
        return Clock::now() - start;
    }

private:
    Player& player_;
    platform::DrawList list_;
    platform::sdl::Canvas canvas_;
};

double percentile(std::vector<Milliseconds> times, int share) {
    std::ranges::sort(times);
    return times[times.size() * share / 100].count();
}

void choose(Player& player, int area) {
    const std::string tile = "mc_minearea" + std::to_string(area);
    player.waitFor(tile);
    while (!player.reachable(tile)) {
        const bool beyond = player.centre(tile).x > platform::stageWidth / 2.0F;
        player.drag({400, 100}, {beyond ? 250.0F : 550.0F, 100});
        player.frames(15);
    }
    player.tap(tile);
    player.waitFor("btn_go");
}

/// Writes the store's contents to a file store on this machine's disk, once with each of a run of changes.
double medianFlush(const platform::Json::Object& contents) {
    constexpr int flushes = 60;
    const harness::ScratchFolder folder;
    platform::FileStore store(folder.file("store"));
    store.open("zkquorvelGameGooglePlayGameData");
    for (const auto& [key, value] : contents) {
        store.set(key, value);
    }
    std::vector<Milliseconds> times;
    for (int flush = 0; flush < flushes; ++flush) {
        store.set("adverCountNum", flush);
        const auto start = Clock::now();
        store.flush();
        times.emplace_back(Clock::now() - start);
    }
    return percentile(times, 50);
}

void measureMiningFrames(Report& report) {
    support::World world;
    Player miner(world, {.cash = 100, .machines = std::vector(areaCount, 1), .mineItems = {99}});
    miner.start();
    miner.tap("btn_menu2");
    Display display(miner);
    // Keep the silent device's list of sounds from growing.
    miner.root().sound.switchSound(false);

    report.heading("Mining run at 800x480 in software, one run per area");
    double worst = 0;
    int busiest = 0;
    std::vector<Milliseconds> all;
    for (int area = areaCount; area >= 1; --area) {
        choose(miner, area);
        miner.tap("btn_go");
        miner.settle();
        const MiningRun& run = miner.root().screens.mining().run();
        drive::ScriptedMiner script(slip, static_cast<unsigned>(area));
        std::vector<Milliseconds> times;
        while (run.running()) {
            script.play(run, miner.stage());
            times.push_back(display.frame());
        }
        miner.release();
        const double slowest = percentile(times, 99);
        if (slowest > worst) {
            worst = slowest;
            busiest = area;
        }
        all.insert(all.end(), times.begin(), times.end());
        miner.waitFor("btn_minego");
        miner.back();
    }
    report.note("frames measured", static_cast<double>(all.size()));
    report.note("median frame, all areas (ms)", percentile(all, 50));
    report.note("slowest frame: a run's first, which rasterises its backdrop (ms)", std::ranges::max(all).count());
    report.note("area with the slowest 99th percentile", busiest);
    report.atMost("99th percentile of step and drawing there (ms)", worst, 4);
}

void measureMachineRow(Report& report) {
    support::World world;
    std::string endTimes;
    for (int kind = 1; kind <= areaCount; ++kind) {
        endTimes += (kind > 1 ? "," : "") + world.endTime(60 + 20 * kind);
    }
    Player crafter(world, {.minerals = std::vector(areaCount, 3),
                           .machines = std::vector(areaCount, 1),
                           .fields = {{"quorvelGameCraftTimeInfo", endTimes}}});
    crafter.start();
    crafter.tap("btn_switch1");
    crafter.frames(10);
    Display display(crafter);

    // The row is swept to and fro while all 17 count down and the first ones end.
    std::vector<Milliseconds> times;
    for (int frame = 0; frame < rowFrames; ++frame) {
        const int stroke = frame % 60;
        const float towardsEnd = (frame / 60) % 4 < 2 ? -1.0F : 1.0F;
        if (stroke == 0) {
            crafter.press({400, 110});
        } else if (stroke < 7) {
            crafter.move({400 + towardsEnd * 50.0F * static_cast<float>(stroke), 110});
        } else if (stroke == 7) {
            crafter.release();
        }
        times.push_back(display.frame());
    }
    report.heading("Machine row at 800x480 in software, 17 crafts running");
    report.note("frames measured", rowFrames);
    report.note("median frame (ms)", percentile(times, 50));
    report.atMost("99th percentile of step and drawing (ms)", percentile(times, 99), 4);

    // The device's store is flushed once at the end of each event, and the requests of the event leave after it.
    crafter.network().holdAnswers(protocol::Request::DataSave);
    crafter.network().holdAnswers(protocol::Request::TimeSave);
    crafter.root().wallet.gameGoldPlusProc(1);
    crafter.root().saves.zkQuorvelGameDataSave({.jewels = true});
    crafter.root().saves.zkQuorvelGameTimeSave({.crafts = true});
    crafter.app().settle();
    report.note("one flush of the device's store with three requests in its outbox, median (ms)",
                medianFlush(crafter.store().flushed()));
}

/// Collecting a finished jewel is one touch that sends three requests. Its event is timed on the store in memory, and
/// the one flush that ends it, to this machine's disk, beside it.
void measureCollection(Report& report) {
    support::World world;
    Player crafter(
        world, {.machines = std::vector(areaCount, 1), .fields = {{"quorvelGameCraftTimeInfo", world.endTime(-60)}}});
    crafter.start();
    crafter.tap("btn_switch1");
    crafter.frames(10);
    Display display(crafter);
    // The first drawing rasterises the workshop.
    display.frame();

    const int writesBefore = crafter.store().writes();
    const auto sentBefore = crafter.network().sent().size();
    const Clock::time_point start = Clock::now();
    crafter.tap("btn_get1");
    const Milliseconds touch = Clock::now() - start;
    const int writes = crafter.store().writes() - writesBefore;
    const auto sent = crafter.network().sent().size() - sentBefore;
    const Milliseconds frame = display.frame();
    const double flush = medianFlush(crafter.store().flushed());

    report.heading("Collecting a jewel: one touch that sends its saves");
    report.note("requests that the touch sends", static_cast<double>(sent));
    report.atMost("flushes of the device's store in the touch", writes, 1);
    report.note("the touch's event, the store in memory (ms)", touch.count());
    report.note("one flush of the device's store to this machine's disk, median (ms)", flush);
    report.note("the next frame, which hears the answers, stepped and drawn (ms)", frame.count());
    report.atMost("the touch with its flush (ms)", touch.count() + flush, 33);
}

} // namespace

void measureMining(Report& report) {
    measureFairness(report);
    measureMiningFrames(report);
    measureCollection(report);
    measureMachineRow(report);
}

} // namespace bench
