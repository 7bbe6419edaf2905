// The audio manager's volumes are fractions of 1; the settings file and the sliders show them as
// whole percents.
#pragma once

// Rounded to the nearest whole percent.
int volumeToPercent(float volume);
float percentToVolume(float percent);
