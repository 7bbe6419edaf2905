// The random helpers every material, particle and enemy draws from (all on rand()).
#pragma once

#include "core/engine/AEMath.h"
#include "render/Palette.h"

// A whole number from a to b, both included.
int randomInt(int a, int b);
// A value in [0, 1] in 32768 steps.
float randomFloat01();
// A value from a to b.
float randomFloat(float a, float b);
bool vec2Equal(AEVec2 a, AEVec2 b);
// A colour of the palette range, drawn as randomInt draws.
int randomColour(palette::Range range);
