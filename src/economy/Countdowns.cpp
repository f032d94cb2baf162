/*
 * Runs the game's waits as one map of timers, keyed by the kind of wait and a number counted from
 * 1. Starting a wait sets its timer and yields an end time as text, which goes into the player
 * record with a time save, or straight into the device's store for the steal cooldown and the
 * board locks. At launch restore() compares those end times with the current time and sets the
 * timers going again. In between, each tick is passed on to the attached screens.
 */
#include "economy/Countdowns.h"

#include "economy/TimeText.h"
#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "root/Screen.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct Family {
    Wait wait;
    int size;
};

// The sizes decide which keys exist. timer() uses at(), which throws for a number outside its
// family.
constexpr std::array<Family, 5> families{{
    {Wait::Craft, tables::jewelMachineMaxNum},
    {Wait::MineCooldown, tables::jewelMachineMaxNum},
    {Wait::StealCooldown, 1},
    {Wait::BoardLock, protocol::boardCount},
    {Wait::OneDayPass, 2},
}};

constexpr int secondsSkippedPerCash = 100;

} // namespace

Countdowns::Countdowns(GameRoot& root) : root_(root) {
    for (const Family& family : families) {
        // Only a craft can be idle, which means that nothing is in the machine; the other waits
        // begin as finished, so nothing is blocked until one is started or restored.
        const auto state = family.wait == Wait::Craft ? ProgressTimer::State::Idle : ProgressTimer::State::Finished;
        for (int number = 1; number <= family.size; ++number) {
            const auto ticked = [this, wait = family.wait, number] {
                // The timer is looked up at the tick, not captured, so finished() gives its state
                // at that moment. The callback keeps this, so the object must stay at its address.
                const CountdownTick tick{wait, number, timer(wait, number).finished()};
                for (Screen* screen : root_.screens.attached()) {
                    screen->countdownChanged(tick);
                }
            };
            timers_.try_emplace({family.wait, number}, root.device.stage.scheduler(), state, ticked);
        }
    }
}

std::string Countdowns::start(Wait wait, int number, int seconds) {
    timers_.at({wait, number}).run(seconds);
    // The end is the device's local time in seconds plus the duration. The caller has to store the
    // text, or the wait is lost at a restart.
    return endTimeText(secondCount(clockText(root_.device.shell.localTime())).value_or(0) + seconds);
}

void Countdowns::jewelWorkProgressUse(int kind) {
    root_.record.quorvelGameCraftTimeInfo[kind] = start(Wait::Craft, kind, root_.record.jewelCraftMaxTimeNum(kind));
    root_.saves.zkQuorvelGameTimeSave({.crafts = true});
}

void Countdowns::jewelWorkProgressTimeDelete(int kind) {
    timers_.at({Wait::Craft, kind}).clear();
    root_.record.quorvelGameCraftTimeInfo[kind] = "0";
    root_.saves.zkQuorvelGameTimeSave({.crafts = true});
}

int Countdowns::jewelCraftCompletePriceNum(int kind) const {
    // Whole hundreds of seconds are charged, with a minimum of 1 Cash: a count of 250 costs 2, and
    // 99 or 0 costs 1.
    return std::max(1, craft(kind).count() / secondsSkippedPerCash);
}

void Countdowns::mineProgressUse(int area) {
    // With the pass running nothing is started or saved, and a cooldown already under way is left
    // as it is.
    if (!pass(Pass::Mining).running()) {
        root_.record.quorvelGameMineTimeInfo[area] = start(Wait::MineCooldown, area, tables::mineIntervalTime(area));
        root_.saves.zkQuorvelGameTimeSave({.mines = true});
    }
}

void Countdowns::openSafeProgressUse() {
    if (!pass(Pass::Steal).running()) {
        root_.store.saveIsopenSafeProgressTimeInfoArray(start(Wait::StealCooldown, 1, tables::stealCooldownTime));
    }
}

void Countdowns::hotplaceProgressUse(HotPlaceBoard board) {
    root_.store.saveIsHotplaceTimeInfoArray(board,
                                            start(Wait::BoardLock, static_cast<int>(board), tables::hotplaceLockTime));
}

void Countdowns::oneDayPassProgressUse(Pass which) {
    const int number = static_cast<int>(which);
    root_.record.quorvelGameOnedayPssTimeInfo[number] = start(Wait::OneDayPass, number, tables::oneDayPassTime);
    root_.saves.zkQuorvelGameTimeSave({.passes = true});
}

// The text is a view into the record or the store, so it must be used before that entry is next
// written.
std::pair<std::string_view, int> Countdowns::stored(Wait wait, int number) const {
    const PlayerRecord& record = root_.record;
    switch (wait) {
    case Wait::Craft:
        // The machine may have been upgraded since the craft began, so its slowest level is the bound.
        return {record.unlocked(number) ? std::string_view(record.quorvelGameCraftTimeInfo[number]) : "",
                tables::jewelCraftTime(number, 1)};
    case Wait::MineCooldown: return {record.quorvelGameMineTimeInfo[number], tables::mineIntervalTime(number)};
    case Wait::StealCooldown: return {root_.store.openSafeProgressTimeInfo, tables::stealCooldownTime};
    case Wait::BoardLock: return {root_.store.hotplaceTimeInfoArray[number], tables::hotplaceLockTime};
    case Wait::OneDayPass: return {record.quorvelGameOnedayPssTimeInfo[number], tables::oneDayPassTime};
    }
    return {};
}

void Countdowns::restore(std::string_view currentTimeNum) {
    const std::int64_t now = secondCount(currentTimeNum).value_or(0);
    for (auto& [key, countdown] : timers_) {
        const auto [endTime, longest] = stored(key.first, key.second);
        // An end time that cannot be read, or that counts to 0, leaves the timer in the state the
        // constructor gave it. A craft whose end has passed is run with 0 seconds instead, so it
        // comes back finished and not idle.
        if (const std::int64_t end = secondCount(endTime).value_or(0); end > 0) {
            // The second count steps back a day after every 31st, and the device's clock may have been set back.
            countdown.run(static_cast<int>(std::clamp<std::int64_t>(end - now, 0, longest)));
        }
    }
}

} // namespace game
