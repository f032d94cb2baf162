#pragma once

#include "drive/ScriptedMiner.h"
#include "mainmap/MiningScreen.h"
#include "root/GameRoot.h"
#include "support/Player.h"
#include "tutorial/Steps.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tutorial {

/// Each later chapter opens on the first visit of its screen from the town.
struct Visit {
    const char* control;
    game::Chapter chapter;
};
inline constexpr auto visits = std::to_array<Visit>({
    {"btn_menu4", game::Chapter::Vault},
    {"btn_menu5", game::Chapter::Steal},
    {"btn_menu7", game::Chapter::SaleStand},
    {"btn_menu8", game::Chapter::BuyList},
    {"btn_menu9", game::Chapter::Missions},
    {"mc_mainui.mc_level", game::Chapter::Level},
    {"btn_menu15", game::Chapter::Costumes},
    {"btn_menu14", game::Chapter::HotPlace},
});

/// A player who does what the tutorial points at: on a device where the game has never run, or with an account that
/// has some chapters left.
class Newcomer : public support::Player {
public:
    explicit Newcomer(support::World& world, const support::EmptyDevice& device = {}) : Player(world, device) {}
    Newcomer(support::World& world, const support::Account& account) : Player(world, account) {}

    /// Through the intro and account creation to the main map, where the first chapter opens.
    void arrive() {
        launch();
        for (const char* control : {"btn_next", "mc_key4", "mc_key2", "btn_ok"}) {
            tapWhenReady(control);
        }
        waitFor("txt_createname2");
        type("Newcomer");
        tapWhenReady("btn_ok2");
        tapWhenReady("btn_ok2");
        tapWhenReady("btn_start");
        waitUntil([this] { return root().screens.gameMenuNum() == game::ScreenId::MainMap; }, "the main map");
    }

    game::Tutorial& tutorial() { return root().tutorial; }
    bool inTutorial() { return root().flags.isTutorialModeNum; }
    std::optional<int> step() { return tutorial().step(); }

    /// What the step lets the finger press: a blank area over a control when there is one, else the next button.
    std::string pointedAt() {
        for (int blank = 1; blank <= 3; ++blank) {
            std::string path = "mc_tutoloadclip.btn_blank" + std::to_string(blank);
            if (reachable(path)) {
                return path;
            }
        }
        return reachable("mc_tutoloadclip.btn_next") ? "mc_tutoloadclip.btn_next" : "";
    }

    /// Touches what the step points at.
    void follow() {
        const std::string control = pointedAt();
        if (control.empty()) {
            throw std::runtime_error("step " + std::to_string(step().value_or(0)) + " offers nothing to touch");
        }
        tap(control);
        frames(1);
    }
    /// Follows the steps until that one shows.
    void followTo(int number) {
        waitUntil(
            [&] {
                if (step() == number) {
                    return true;
                }
                if (!pointedAt().empty()) {
                    follow();
                }
                return false;
            },
            "step " + std::to_string(number));
    }

    /// Touches what each step points at, and plays the practice run, until the chapter closes. Each step is looked at
    /// once it has settled, under the name "step-N", and then handed to `atEachStep`.
    void followChapter() {
        waitUntil([this] { return inTutorial(); }, "a chapter");
        std::optional<int> looked;
        waitUntil(
            [&] {
                if (!inTutorial()) {
                    return true;
                }
                if (root().tutorial.clip().state() == game::stateOf(game::Interval::MiningRun)) {
                    miner_.play(root().screens.mining().run(), stage());
                    return false;
                }
                const std::string control = pointedAt();
                if (!step() || control.empty()) {
                    return false;
                }
                if (looked != step()) {
                    looked = step();
                    frames(12);
                    look("step-" + std::to_string(*looked));
                    steps.insert(*looked);
                    if (atEachStep) {
                        atEachStep(*looked);
                    }
                    return false;
                }
                tap(control);
                frames(1);
                return false;
            },
            "the end of the chapter", 600);
        release();
        settle();
    }

    /// Leaves a screen by its own way back, whatever the tutorial left open on it.
    void leave() {
        for (int tries = 0; tries < 4 && root().screens.gameMenuNum() != game::ScreenId::MainMap; ++tries) {
            back();
            frames(30);
            settle();
        }
    }

    /// Touches a building of the town once it has stopped bobbing.
    void enter(std::string_view building) {
        waitUntil([&] { return state(building) == 1; }, "the building at rest");
        tapWhenReady(building);
    }

    /// Leaves the workshop for the town, if the map is down there.
    void toTown() {
        waitUntil([this] { return root().screens.gameMenuNum() == game::ScreenId::MainMap; }, "the main map");
        if (root().flags.gameMainNum == game::MapLevel::Machines) {
            back();
        }
        frames(60);
    }

    std::set<int> steps;
    std::function<void(int)> atEachStep;

private:
    drive::ScriptedMiner miner_;
};

} // namespace tutorial
