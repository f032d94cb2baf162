#pragma once

#include "economy/Countdowns.h"
#include "platform/Element.h"
#include "root/Screens.h"

#include <functional>

namespace game {

/// The nine buildings of the town, each the button to a screen, and the badges with which they call for attention.
class TownMenu {
public:
    /// `mayLeave` says whether the map takes a press on a building.
    TownMenu(GameRoot& root, platform::Element& map, std::function<bool()> mayLeave);
    TownMenu(const TownMenu&) = delete;
    TownMenu& operator=(const TownMenu&) = delete;

    /// Dresses the miner and sets the badges.
    void open();
    void close() { tempGameMenuNum_ = ScreenId::None; }
    /// A building has been pressed, and its screen is about to open.
    bool chosen() const { return tempGameMenuNum_ != ScreenId::None; }

    void waitEnded(Wait wait);
    void attentionEffectsStop();
    void attentionEffectsPlay();

private:
    platform::Element& button(ScreenId screen) const;
    void btnMenuProc(ScreenId screen);
    void btnMenuMove();
    void mainCharInfoSet();
    void showPasses();
    bool someAreaIsReady() const;
    /// Starts the ready effect of the building whose cooldown this pass lifts, unless the pass runs.
    void callForAttention(Pass pass);

    GameRoot& root_;
    platform::Element& map_;
    std::function<bool()> mayLeave_;
    ScreenId tempGameMenuNum_ = ScreenId::None;
};

} // namespace game
