/*
 * Fills the device's store so that writes fail, and checks that the game stands still until a
 * write succeeds. store().fill(true) starts the trouble and fill(false) ends it; in between a
 * notice blocks touches, requests are held back and the flush is tried again at growing intervals.
 * The second test sets the notice against other popups, of which only the connection error may
 * stand in its place.
 */
#include "economy/Tables.h"
#include "mainmap/Workshop.h"
#include "platform/Outgoing.h"
#include "root/GameRoot.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using game::PopupKind;

bool noticeShows(Player& player) {
    return player.root().popups.shows(PopupKind::CannotSave);
}

TEST(StoreThatCannotBeWritten, StopsThePlayerAndEveryRequestUntilAFlushKeepsThemAndLosesNothing) {
    for (const char* language : languages) {
        World world;
        Player ann(world, {.language = language, .minerals = {10}});
        startInWorkshop(ann);
        // Emptied after the start, so that whatever sent() lists from here on was caused by the
        // craft button.
        ann.network().clearLog();
        ann.store().fill(true);
        ann.tap("btn_get1");
        EXPECT_TRUE(ann.network().sent().empty()) << "nothing leaves";
        ann.waitUntil([&] { return noticeShows(ann); }, "the notice");
        ann.look("cannot-save");
        EXPECT_EQ(ann.record().minerals(1), 10);

        // Nothing below the notice takes a touch, Back does nothing, and nothing leaves the device.
        const int flushes = ann.store().flushes();
        ann.back();
        ann.seconds(20);
        EXPECT_TRUE(noticeShows(ann));
        EXPECT_FALSE(ann.reachable("btn_switch2"));
        EXPECT_TRUE(ann.network().sent().empty());
        // The gaps double: 1 + 2 + 4 + 8 = 15, and the next gap of 16 seconds ends at 31, beyond
        // the 20 run here.
        EXPECT_EQ(ann.store().flushes() - flushes, 4) << "tried after 1, 3, 7 and 15 seconds, not at every event";

        // Space is freed at 20 seconds; the next try, at 31, keeps it all and lets the requests leave.
        ann.store().fill(false);
        // This reaches second 30, just short of the try at 31; the two seconds after it pass that
        // point.
        ann.seconds(10);
        EXPECT_TRUE(noticeShows(ann));
        ann.seconds(2);
        EXPECT_FALSE(ann.root().popups.isOpen());
        EXPECT_TRUE(ann.reachable("btn_switch2"));
        ann.settle();
        EXPECT_EQ(ann.record().minerals(1), 10 - game::tables::kinds[1].mineralsPerCraft);

        // Killing the app drops what it held in memory, so the running craft timer must come from
        // the store and the server.
        ann.kill();
        startInWorkshop(ann);
        EXPECT_TRUE(ann.shown("mc_crafttimer1"));
        EXPECT_TRUE(ann.root().outbox.empty());
    }
}

TEST(StoreThatCannotBeWritten, GivesWayOnlyToTheConnectionError) {
    World world;
    Player ann(world);
    ann.launch();
    ann.waitUntil([&] { return ann.reachable("btn_start"); }, "the title");
    ann.store().fill(true);
    // No request is needed to raise the notice; saving a counter to the full store is enough.
    ann.root().store.saveIsAdverCountNum(3);
    ann.frames(10);
    ann.back();
    EXPECT_TRUE(noticeShows(ann));
    EXPECT_FALSE(ann.root().quit.isOpen()) << "Back does nothing at the title either";
    ann.store().fill(false);
    // The first retry comes after one second, so two are enough to close the notice.
    ann.seconds(2);
    EXPECT_FALSE(ann.root().popups.isOpen());

    ann.start();
    ann.root().popups.messageMCOpen(PopupKind::ConnectionError);
    ann.store().fill(true);
    ann.root().store.saveIsAdverCountNum(1);
    ann.frames(10);
    EXPECT_TRUE(ann.root().popups.shows(PopupKind::ConnectionError));

    ann.store().fill(false);
    // Space is freed before the restart, so the next part begins with neither popup open.
    ann.restart();
    ann.store().fill(true);
    ann.root().store.saveIsAdverCountNum(2);
    ann.frames(10);
    for (const PopupKind other : {PopupKind::LevelUp, PopupKind::Coupon}) {
        ann.root().popups.messageMCOpen(other);
        // The store is still full, so opening and closing another popup must not get rid of the
        // notice.
        ann.root().popups.messageMCClose();
        ann.frames(10);
        EXPECT_TRUE(noticeShows(ann));
    }
    ann.root().popups.messageMCOpen(PopupKind::ConnectionError);
    ann.frames(10);
    EXPECT_TRUE(ann.root().popups.shows(PopupKind::ConnectionError));
    ann.store().fill(false);
    ann.seconds(2);
    EXPECT_TRUE(ann.root().popups.shows(PopupKind::ConnectionError)) << "the game still cannot go on";
}

} // namespace
} // namespace support
