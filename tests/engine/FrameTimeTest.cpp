/*
 * Checks that cappedFrameTime returns a measured frame time unchanged below longestFrameTime (0.25
 * s), clamps any longer stall to exactly that cap, and turns zero or negative times into 0.
 */
#include <gtest/gtest.h>

#include "core/engine/FrameTime.h"

TEST(FrameTime, AnOrdinaryFrameIsReportedAsMeasured)
{
    EXPECT_DOUBLE_EQ(cappedFrameTime(1.0 / 60), 1.0 / 60);
    // Just under the cap, so this value must still come back exactly as measured.
    EXPECT_DOUBLE_EQ(cappedFrameTime(0.2499), 0.2499);
}

TEST(FrameTime, AStallIsCappedAtAQuarterSecond)
{
    EXPECT_DOUBLE_EQ(longestFrameTime, 0.25);
    EXPECT_DOUBLE_EQ(cappedFrameTime(0.25), 0.25);
    EXPECT_DOUBLE_EQ(cappedFrameTime(0.2501), 0.25);
    EXPECT_DOUBLE_EQ(cappedFrameTime(30.0), 0.25);
    // At most 15 fixed steps of 1/60 s come out of any stall.
    EXPECT_EQ(static_cast<int>(cappedFrameTime(1e9) * 60 + 1e-9), 15);
}

TEST(FrameTime, NothingNegative)
{
    EXPECT_DOUBLE_EQ(cappedFrameTime(0), 0);
    EXPECT_DOUBLE_EQ(cappedFrameTime(-1), 0);
}
