#pragma once

#include "economy/ProgressTimer.h"
#include "root/Navigation.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class GameRoot;

/// The five families of countdowns.
enum class Wait { Craft, MineCooldown, StealCooldown, BoardLock, OneDayPass };

enum class Pass { Mining = 1, Steal };

/// A second has been counted off a countdown.
struct CountdownTick {
    Wait wait;
    /// The kind, the `HotPlaceBoard` or the `Pass`; 1 for the steal cooldown.
    int number;
    /// It was the last one.
    bool ended;
};

/// The game's 40 waits. Each survives a restart through its stored end time, and tells the attached screens of every
/// tick; starting one tells nobody. Only a craft is ever idle: the other waits are running or finished.
class Countdowns {
public:
    explicit Countdowns(GameRoot& root);

    const ProgressTimer& craft(int kind) const { return timer(Wait::Craft, kind); }
    const ProgressTimer& mineCooldown(int area) const { return timer(Wait::MineCooldown, area); }
    const ProgressTimer& stealCooldown() const { return timer(Wait::StealCooldown, 1); }
    const ProgressTimer& boardLock(HotPlaceBoard board) const {
        return timer(Wait::BoardLock, static_cast<int>(board));
    }
    const ProgressTimer& pass(Pass which) const { return timer(Wait::OneDayPass, static_cast<int>(which)); }
    const ProgressTimer& timer(Wait wait, int number) const { return timers_.at({wait, number}); }

    /// Starts a craft of the machine's present duration; the caller takes the minerals.
    void jewelWorkProgressUse(int kind);
    /// The jewel was handed over: the machine is idle again.
    void jewelWorkProgressTimeDelete(int kind);
    /// The Cash that finishing the craft at once costs now.
    int jewelCraftCompletePriceNum(int kind) const;

    /// Each starts its cooldown afresh, unless the pass that lifts it is running.
    void mineProgressUse(int area);
    void openSafeProgressUse();

    void hotplaceProgressUse(HotPlaceBoard board);
    /// A full day from now, whatever was left.
    void oneDayPassProgressUse(Pass which);

    /// At start-up: resumes or finishes every wait by its stored end time.
    void restore(std::string_view currentTimeNum);

private:
    /// Runs the countdown and returns its end time.
    std::string start(Wait wait, int number, int seconds);
    /// The stored end time of a wait, and the longest that the wait can be.
    std::pair<std::string_view, int> stored(Wait wait, int number) const;

    GameRoot& root_;
    std::map<std::pair<Wait, int>, ProgressTimer> timers_;
};

} // namespace game
