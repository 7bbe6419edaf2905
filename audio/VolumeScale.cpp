/*
 * Converts between fractions of 1 and percents: 0.456 becomes 46.
 */
#include "audio/VolumeScale.h"

#include <cmath>

int volumeToPercent(float volume)
{
    return static_cast<int>(std::lround(volume * 100));
}

float percentToVolume(float percent)
{
    return percent / 100;
}
