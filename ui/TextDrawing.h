// Text helpers shared by the screens and widgets that print their own lines. Every line gets a
// dark outline, so it reads over black, over a grey box or over any part of the world.
#pragma once

#include "core/engine/AETypes.h"

struct TextColour {
    float r, g, b, a;
};

// (x, y): the left end of the baseline in the engine's normalised coordinates.
void printText(s8 font, const char* text, float x, float y, float scale, TextColour colour);
// Prints text centred horizontally, its middle at the normalised height centreY.
void printCentred(s8 font, const char* text, float centreY, float scale, TextColour colour);
