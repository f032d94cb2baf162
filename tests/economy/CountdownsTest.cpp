/*
 * Checks the waits of the game: the text of a time left, the reading and writing of end times, and
 * the countdowns for crafts, mines, stealing, board locks and passes. The fixture starts one wait
 * of each family, reads their counts in the same order, and brings a player back after a chosen
 * time away. The tests then compare counts before and after a launch, so clock changes and
 * restarts have to happen in the order written.
 */
#include "economy/TimeText.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Request;

// A unit gives way to the next only when its amount is exceeded: 60 stays "60" and 61 becomes "1:
// 1", just as 86400 is still "24: 0: 0". The parts carry no leading zeros, and zero or a negative
// count gives an empty text.
TEST(TimeTexts, ShowALargerUnitOnlyBeyondItsFullAmount) {
    const std::vector<std::pair<int, std::string>> cases{
        {-5, ""},        {0, ""},           {1, "1"},          {60, "60"},          {61, "1: 1"},         {120, "2: 0"},
        {3600, "60: 0"}, {3601, "1: 0: 1"}, {3660, "1: 1: 0"}, {86400, "24: 0: 0"}, {86401, "1: 0: 0: 1"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(remainingTimeText(seconds), text);
    }
}

TEST(TimeTexts, AnEndTimeReadsBackAsItsCountThoughItIsNoDate) {
    // The sum passes midnight to day 21 of month 12. The expected text fits a count with 30-day
    // months and 365-day years: 12 * 30 + 21 = 381 days, which is one year and 16 days, hence
    // month 00. Only reading back to the same count matters.
    const std::int64_t end = secondCount(clockText({2025, 12, 20, 23, 59, 30})).value_or(0) + 180;
    EXPECT_EQ(endTimeText(end), "2026-00-16 00:02:30");
    EXPECT_EQ(secondCount("2026-00-16 00:02:30"), end);

    // Empty text and "0" are readable and mean zero, whereas malformed text gives no value at all,
    // so a caller can tell the two apart.
    EXPECT_EQ(secondCount(""), 0);
    EXPECT_EQ(secondCount("0"), 0);
    for (const char* text : {"soon", "2025-03-10", "2025-03-10 12:0x:00", "2025-03-10 12:-1:00"}) {
        EXPECT_EQ(secondCount(text), std::nullopt) << text;
    }
}

struct Waits : testing::Test {
    static void startOneOfEach(Countdowns& countdowns) {
        countdowns.jewelWorkProgressUse(1);
        countdowns.mineProgressUse(2);
        countdowns.openSafeProgressUse();
        countdowns.hotplaceProgressUse(HotPlaceBoard::Mission);
        countdowns.oneDayPassProgressUse(Pass::Steal);
    }
    static std::vector<int> counts(const Countdowns& countdowns) {
        // The order must match startOneOfEach, because the tests compare whole vectors by
        // position.
        return {countdowns.craft(1).count(), countdowns.mineCooldown(2).count(), countdowns.stealCooldown().count(),
                countdowns.boardLock(HotPlaceBoard::Mission).count(), countdowns.pass(Pass::Steal).count()};
    }
    /// Launches after a time away, and stops at the very frame in which play begins.
    static const Countdowns& comeBack(support::World& world, support::Player& player, int secondsAway) {
        player.settle();
        player.quit();
        world.skipSeconds(secondsAway);
        player.launch();
        player.settle();
        // From here frames are run one by one until play begins, so that the counts read
        // afterwards reflect the time away and not further seconds of play.
        player.root().startUp.goFrame();
        player.waitUntil([&] { return player.root().startUp.inPlay(); });
        return player.root().countdowns;
    }

    support::World world;
};

TEST_F(Waits, ACraftEndsAtItsLastTickAndIsIdleOnceCollected) {
    support::Player ann(world, {.machines = {10}});
    ann.start();
    Countdowns& countdowns = ann.root().countdowns;
    EXPECT_TRUE(countdowns.craft(1).idle());
    // A level 10 machine crafts for 50 seconds here: after 49 the text is "1", and the next second
    // finishes it. The player is paused, so the count has to follow the world's clock without
    // running frames.
    countdowns.jewelWorkProgressUse(1);
    ann.pause();
    world.skipSeconds(49);
    EXPECT_EQ(countdowns.craft(1).text(), "1");
    world.skipSeconds(1);
    EXPECT_TRUE(countdowns.craft(1).finished());
    ann.resume();

    // A finished craft stays finished however long the player is away. Only deleting its time
    // makes it idle, and that too has to outlast a launch.
    EXPECT_TRUE(comeBack(world, ann, 5000).craft(1).finished());
    ann.root().countdowns.jewelWorkProgressTimeDelete(1);
    EXPECT_TRUE(comeBack(world, ann, 0).craft(1).idle());
}

TEST_F(Waits, FinishingAtOnceCostsOneCashForEveryHundredSecondsLeft) {
    support::Player ann(world, {.machines = {1, 1, 1}});
    ann.start();
    Countdowns& countdowns = ann.root().countdowns;
    countdowns.jewelWorkProgressUse(3);
    // The skips add up: the price is read after 0, 1 and 151 seconds. A single second is enough to
    // bring it from 2 to 1.
    for (const auto& [seconds, price] : {std::pair{0, 2}, {1, 1}, {150, 1}}) {
        world.skipSeconds(seconds);
        EXPECT_EQ(countdowns.jewelCraftCompletePriceNum(3), price);
    }
    countdowns.jewelWorkProgressTimeDelete(3);
    world.skipSeconds(100);
    EXPECT_TRUE(countdowns.craft(3).idle());
}

TEST_F(Waits, EveryFamilySurvivesARestartAndEndsInItsVerySecond) {
    support::Player ann(world);
    comeBack(world, ann, 0);
    startOneOfEach(ann.root().countdowns);
    EXPECT_EQ(counts(ann.root().countdowns), (std::vector{180, 240, 180, 300, 86400}));
    // After 100 seconds away each count is exactly 100 lower, for example 240 - 100 = 140.
    EXPECT_EQ(counts(comeBack(world, ann, 100)), (std::vector{80, 140, 80, 200, 86300}));

    // Altogether 180 seconds are gone, so the craft and the steal cooldown end exactly now while
    // mine 2 has 60 left. Mine 1 was never started: an unused cooldown reads as finished, whereas
    // an unused craft reads as idle.
    const Countdowns& later = comeBack(world, ann, 80);
    EXPECT_TRUE(later.craft(1).finished());
    EXPECT_TRUE(later.stealCooldown().finished());
    EXPECT_TRUE(later.mineCooldown(2).running());
    EXPECT_TRUE(later.mineCooldown(1).finished());
}

TEST_F(Waits, NoneComesBackOnTheFirstOfAMonthLongerThanItCanBe) {
    // With 30-day months, March 31 and April 1 are both day 121 of the year. Crossing midnight
    // therefore sets the count back by almost a day, and a wait would seem longer than when it
    // began. Each is held to its full length, so 180 comes back as 180.
    support::World monthsEnd({.clock = "2025-03-31 23:59:00"});
    support::Player ann(monthsEnd);
    ann.start();
    startOneOfEach(ann.root().countdowns);
    EXPECT_EQ(counts(comeBack(monthsEnd, ann, 120)), (std::vector{180, 240, 180, 300, 86400}));
}

TEST_F(Waits, AreRestoredAgainstTheClockOfTheLaunch) {
    support::Player ann(world, {.fields = {{"quorvelGameCraftTimeInfo", world.endTime(90) + "," + world.endTime(90)}},
                                .store = {{"openSafeProgressTimeInfo", "soon"}}});
    // The load is answered 600 seconds after the launch, yet the craft still has its 90 seconds.
    // Measured against the clock at the answer, it would already be over.
    ann.network().holdAnswers(Request::DataLoad);
    ann.launch();
    world.skipSeconds(600);
    ann.network().release();
    ann.settle();
    ann.root().startUp.goFrame();
    ann.frames(1);
    EXPECT_EQ(ann.root().countdowns.craft(1).count(), 90);
    EXPECT_TRUE(ann.root().countdowns.craft(2).idle()) << "its machine is locked";
    // The stored text "soon" is no readable end time, and the cooldown then counts as finished
    // instead of blocking the player.
    EXPECT_TRUE(ann.root().countdowns.stealCooldown().finished());
}

TEST_F(Waits, APassLiftsItsOwnCooldownAndStartsAfreshWhenBoughtAgain) {
    support::Player ann(world);
    ann.start();
    Countdowns& countdowns = ann.root().countdowns;
    ann.root().holdings.specialItemPlusProc(SpecialItem::MiningPass);
    countdowns.mineProgressUse(1);
    countdowns.openSafeProgressUse();
    EXPECT_FALSE(countdowns.mineCooldown(1).running());
    EXPECT_TRUE(countdowns.stealCooldown().running());

    // These 200 seconds outlast the 180 of the steal cooldown begun above, so the final check
    // shows that the steal pass keeps a new one from starting. The second mining pass sets the
    // full 24 hours again and does not add to what was left.
    world.skipSeconds(200);
    ann.root().holdings.specialItemPlusProc(SpecialItem::MiningPass);
    ann.root().holdings.specialItemPlusProc(SpecialItem::StealPass);
    countdowns.openSafeProgressUse();
    EXPECT_EQ(countdowns.pass(Pass::Mining).text(), "24: 0: 0");
    EXPECT_FALSE(countdowns.stealCooldown().running());
}

} // namespace
