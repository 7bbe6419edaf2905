// The look the menus and overlays share: a large title in the game's gold with a rule beneath it,
// and dark see-through panels that group widgets over the living world.
#pragma once

#include "core/engine/AETypes.h"
#include "ui/TextDrawing.h"

namespace menu {

constexpr TextColour gold{1.0f, 0.86f, 0.16f, 1};
constexpr TextColour hintGrey{0.78f, 0.78f, 0.8f, 1};
constexpr TextColour danger{1.0f, 0.5f, 0.42f, 1};

// A title centred across the window, its middle at the normalised height centreY.
void printTitle(s8 font, const char* text, float centreY, float scale, TextColour colour = gold);
// A panel centred on (x, y), screen pixels with the origin at the window's centre.
void drawPanel(float x, float y, float width, float height);

} // namespace menu
