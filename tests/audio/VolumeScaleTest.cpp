#include <gtest/gtest.h>

#include "audio/VolumeScale.h"

TEST(VolumeScaleTest, VolumesRoundToTheNearestWholePercent)
{
    struct Case {
        float volume;
        int percent;
    };
    const Case cases[] = {{0.0f, 0}, {1.0f, 100}, {0.5f, 50}, {0.004f, 0}, {0.006f, 1}, {0.555f, 56},
                          {0.999f, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(volumeToPercent(c.volume), c.percent) << c.volume;
    }
}

// A saved percent must come back unchanged after a visit to the audio manager, or the settings file
// would drift a percent at a time.
TEST(VolumeScaleTest, EveryWholePercentSurvivesTheRoundTrip)
{
    for (int percent = 0; percent <= 100; ++percent) {
        EXPECT_EQ(volumeToPercent(percentToVolume(static_cast<float>(percent))), percent);
    }
    EXPECT_FLOAT_EQ(percentToVolume(100), 1.0f);
    EXPECT_FLOAT_EQ(percentToVolume(25), 0.25f);
}
