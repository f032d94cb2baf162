/*
 * Reads a FrameClock at made-up times and counts the frames it hands out.
 */
#include "platform/FrameClock.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(DisplayFrames, ComeThirtyASecondHoweverOftenTheClockIsRead) {
    for (const int interval : {1, 16, 50, 100}) {
        FrameClock clock;
        int frames = 0;
        // Each interval divides 60,000, so the last reading falls exactly on the full minute.
        for (int now = 0; now <= 60'000; now += interval) {
            frames += clock.takeFramesDue(Milliseconds{now});
            ASSERT_GT(clock.nextFrameTime().count(), now);
        }
        EXPECT_EQ(frames, 60 * framesPerSecond) << interval;
    }
}

TEST(DisplayFrames, DoNotRaceAfterAStall) {
    FrameClock clock;
    EXPECT_EQ(clock.takeFramesDue(Milliseconds{5000}), FrameClock::mostFramesAtOnce);
    // Frames beyond the limit are dropped, not owed: the next reading yields one.
    EXPECT_EQ(clock.takeFramesDue(clock.nextFrameTime()), 1);
}

} // namespace
} // namespace platform
