// The buttons of the sandbox's and the level editor's palettes: each spans [left, left + width] x
// [bottom, bottom + height] in normalised coordinates, a dark face lit and framed in yellow when
// its choice is the one in use, with its label at the left.
#pragma once

#include "core/engine/AEEngine.h"
#include "ui/TextDrawing.h"

constexpr float paletteButtonWidth = 0.2f;
constexpr float paletteButtonHeight = 0.1f;

bool paletteButtonContains(float left, float bottom, float nx, float ny);
void drawPaletteFace(float left, float bottom, bool chosen);
// Faces and labels are drawn in two passes (all faces, then all labels) so that a frame takes a
// few draw calls rather than two for every button.
// A long label takes a smaller scale to stay inside its face.
constexpr float paletteLabelScale = 0.5f;
void printPaletteLabel(s8 font, const char* label, float left, float bottom, TextColour colour,
                       float scale = paletteLabelScale);
