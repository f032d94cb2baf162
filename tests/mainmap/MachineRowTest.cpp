/*
 * Covers the row of machines in the workshop and the flick list that scrolls it. The machine tests
 * set minerals, levels and craft end times in the account, then compare what the row shows with
 * the server's record as the clock is skipped on. The list tests drag by exact distances and read
 * the row's x, which falls as the row moves left. A release can start a glide, so frames must run
 * before the position is read.
 */
#include "economy/Tables.h"
#include "mainmap/Workshop.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr platform::Point onTheRow{400, 110};

float rowX(Player& player) {
    return player.element("mc_jewelmachineclip").x();
}

// Moves level along the row and lets go; the glide that may follow is left to the caller to wait
// for.
void dragRow(Player& player, float by) {
    player.drag(onTheRow, {onTheRow.x + by, onTheRow.y});
}

TEST(MachineRow, ShowsEachStateOfAMachine) {
    for (const char* language : languages) {
        World world;
        // The end times go by machine: 1 is idle, 2 has 70 seconds to go, 3 ended 5 seconds ago,
        // and 4 has no entry and so is idle too.
        Player ann(world,
                   {.language = language,
                    .minerals = {7, 0, 0, 2},
                    .machines = {10, 3, 2, 1},
                    .fields = {{"quorvelGameCraftTimeInfo", "0," + world.endTime(70) + "," + world.endTime(-5)}}});
        startInWorkshop(ann);
        ann.frames(4);
        ann.look("workshop");

        // The state is the minerals held plus one, up to the need of a craft: 7 held of 5 needed
        // stop at 6, while machine 4 with 2 shows 3.
        EXPECT_EQ(ann.state("mc_needmaterial1"), 6);
        EXPECT_GT(ann.state("mc_needmaterial1.mc_effect"), 1);
        EXPECT_EQ(ann.state("mc_upgrade1"), 10);
        EXPECT_TRUE(ann.element("mc_jewelmachine2").playing());
        EXPECT_EQ(ann.state("mc_jewelmachine2.mc_gem2"), 3);
        EXPECT_EQ(ann.text("mc_crafttimer3.txt_time"), "Complete");
        EXPECT_EQ(ann.state("mc_needmaterial4"), 3);
        for (const char* hidden : {"mc_crafttimer1", "mc_needmaterial2", "btn_get4", "btn_get5", "mc_upgrade5"}) {
            EXPECT_FALSE(ann.shown(hidden)) << hidden;
        }
    }
}

TEST(MachineRow, CraftsOnEveryMachineAndKeepsItOverARestart) {
    World world;
    Player ann(world, {.minerals = std::vector(17, 6), .machines = std::vector(17, 1)});
    ann.start();
    EXPECT_EQ(ann.label("btn_switch1"), "glowing");
    startInWorkshop(ann);
    for (int kind = 1; kind <= 17; ++kind) {
        const std::string number = std::to_string(kind);
        const int need = game::tables::kinds[kind].mineralsPerCraft;
        EXPECT_EQ(ann.element("mc_needmaterial" + number).stateCount(), need + 1);
        ann.tap("btn_get" + number);
        // From the third machine on, each drag of 85 glides on by as much again, so the row moves
        // 170 and the next button comes within reach.
        dragRow(ann, kind < 3 ? 0 : -85);
        ann.frames(10);
        EXPECT_EQ(ann.record().minerals(kind), 6 - need);
        if (kind % 4 == 3) {
            ann.look("workshop-" + number);
        }
    }
    // Fifteen such drags would carry the row 2550 to the left; it stops at its end instead.
    EXPECT_EQ(rowX(ann), -2140);

    // Machine 4 needs 210 seconds, so after 200 it is still at work while machine 3 is done.
    ann.restart(200);
    EXPECT_TRUE(ann.shown("mc_jeweldone3"));
    EXPECT_FALSE(ann.shown("mc_jeweldone4"));
    world.skipSeconds(140);
    EXPECT_TRUE(ann.shown("mc_jeweldone17"));
}

TEST(MachineRow, CountsDownAndHandsTheJewelOverOnce) {
    World world;
    Player ann(world, {.minerals = {10}});
    startInWorkshop(ann);
    ann.tap("btn_get1");
    world.skipSeconds(45);
    ann.frames(12);
    ann.look("workshop-first-craft");
    // Of 180 seconds 45 are over: 135 remain, which is 2:15, and the bar stands at 45 / 180.
    EXPECT_EQ(ann.text("mc_crafttimer1.txt_time"), "2: 15");
    EXPECT_FLOAT_EQ(ann.element("mc_crafttimer1.mc_bar").scale().x, 0.25F);
    world.skipSeconds(135);

    // The first tap collects. Had the second started another craft, the minerals would be at 0 and
    // not 5.
    for (const char* control : {"btn_get1", "btn_get1", "btn_switch2"}) {
        ann.tap(control);
        ann.frames(3);
    }
    EXPECT_THAT(ann.sounds(), ElementsAre("efs_4", "efs_5")) << "nothing acts while the jewel flies";
    EXPECT_EQ(ann.label("mc_jewel1"), "idle");
    EXPECT_EQ(ann.record().jewels(1), 1);
    EXPECT_EQ(ann.record().minerals(1), 5);
    EXPECT_EQ(jewelsCrafted(ann), 1);
    ann.restart();
    EXPECT_FALSE(ann.shown("mc_jeweldone1"));
}

TEST(MachineRow, KeepsTheJewelWhileTheVaultIsFull) {
    World world;
    Player ann(world, {.jewels = {200}, .fields = {{"quorvelGameCraftTimeInfo", world.endTime(-1)}}});
    startInWorkshop(ann);
    ann.tap("btn_get1");
    EXPECT_EQ(ann.text("mc_textmessage2.txt_message"), "The safe is full! Upgrade your vault or sell jewelry~");
    EXPECT_EQ(ann.label("mc_jewel1"), "finished");
    // The refusal is settled in the game alone, and the finished craft stays on the machine to be
    // collected later.
    EXPECT_THAT(ann.network().sent(), IsEmpty());
}

TEST(MachineRow, ShowsACraftThatEndedUnderAnOverlay) {
    World world;
    Player ann(world, {.fields = {{"quorvelGameCraftTimeInfo", world.endTime(60)}}});
    ann.start();
    ann.tap("mc_option");
    world.skipSeconds(60);
    EXPECT_TRUE(ann.shown("mc_jeweldone1"));
}

TEST(FlickList, GlidesOnByTheDistanceDraggedWithinItsBounds) {
    // A drag below the threshold moves the row by itself only, a longer one doubles. At exactly
    // 4.5 the direction decides: to the left glides, to the right does not. The last pair would
    // travel 300, but from -200 the row meets its bound at 0.
    const std::pair<float, float> dragsAndTravels[] = {{-4, -4},     {-5, -10},    {-4.5F, -9},
                                                       {4.5F, 4.5F}, {-100, -200}, {150, 200}};
    for (const auto& [drag, travel] : dragsAndTravels) {
        World world;
        Player ann(world);
        startInWorkshop(ann);
        ann.element("mc_jewelmachineclip").setX(-200);
        dragRow(ann, drag);
        ann.frames(7);
        EXPECT_FLOAT_EQ(rowX(ann), -200 + travel) << drag;
    }
}

TEST(FlickList, CountsATapOnlyWhenItMovedLessThanSixPixels) {
    for (const float drag : {5.0F, 6.0F}) {
        World world;
        Player ann(world, {.minerals = {5}});
        startInWorkshop(ann);
        const platform::Point button = ann.centre("btn_get1");
        ann.drag(button, {button.x - drag, button.y});
        EXPECT_EQ(ann.shown("mc_crafttimer1"), drag < 6);
    }
}

TEST(FlickList, GlidesAfterAReleaseOutsideAndStopsWhenTheTownIsReached) {
    World world;
    Player ann(world);
    startInWorkshop(ann);
    // The finger is lifted above the row, at y 20, and the drag of 100 still glides to -200.
    ann.drag(onTheRow, {onTheRow.x - 100, 20});
    ann.frames(7);
    EXPECT_EQ(rowX(ann), -200);

    ann.press({790, onTheRow.y});
    ann.back();
    ann.frames(8);
    ann.release({490, onTheRow.y});
    ann.frames(20);
    // The 300 dragged bring the row from -200 to -500 and a whole glide would end at -800, so a
    // rest between the two shows that it was cut short.
    EXPECT_LT(rowX(ann), -500);
    EXPECT_GT(rowX(ann), -790);
}

} // namespace
} // namespace support
