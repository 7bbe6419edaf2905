// A light that is not a cell: a shot, a fireball, the flash of an explosion.
#pragma once

#include "core/engine/AEMath.h"

struct Glow {
    AEVec2 position;        // world pixels
    float radius;           // world pixels; the light fades to nothing there
    float red, green, blue; // at the centre, 0 to 1
};
