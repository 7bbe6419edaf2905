// Text helpers shared by the screens that print their own lines.
#pragma once

#include "core/engine/AETypes.h"

struct TextColour {
    float r, g, b, a;
};

// Prints text centred horizontally, its middle at the normalised height centreY.
void printCentred(s8 font, const char* text, float centreY, float scale, TextColour colour);
