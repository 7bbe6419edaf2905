/*
 * Draws the palette buttons and tests clicks on them, working in normalised coordinates and
 * converting to centred screen pixels for drawing.
 */
#include "ui/PaletteFace.h"

#include "render/Palette.h"
#include "render/Renderer.h"

namespace {

constexpr float frameWidth = 3;
// The label sits 14 px right of and 12 px above the face's bottom-left corner, stored as fractions
// of the 720 × 450 half-window.
constexpr float labelInset = 14.0f / 720;
constexpr float labelRaise = 12.0f / 450;

} // namespace

bool paletteButtonContains(float left, float bottom, float nx, float ny)
{
    // The edges count as inside, so a point on a shared edge hits both buttons.
    return nx >= left && nx <= left + paletteButtonWidth && ny >= bottom &&
           ny <= bottom + paletteButtonHeight;
}

void drawPaletteFace(float left, float bottom, bool chosen)
{
    // In screen pixels, origin at the window centre.
    const float width = paletteButtonWidth * 720;
    // Normalised sizes scale by the half-window: a 0.2 × 0.1 button is 144 × 45 px.
    const float height = paletteButtonHeight * 450;
    const float centreX = (left + paletteButtonWidth / 2) * 720;
    const float centreY = (bottom + paletteButtonHeight / 2) * 450;
    // Blended though opaque: the faces then join the batch of the world's light drawn before them.
    Renderer& renderer = Renderer::instance();
    if (chosen) {
        renderer.drawMesh(Renderer::WidgetSquare, palette::highlight, centreX, centreY, width,
                          height, AE_GFX_BM_BLEND);
        // The lit face is 3 px smaller on each side, so the highlight drawn beneath shows as a 3
        // px frame.
        renderer.drawMesh(Renderer::WidgetSquare, palette::panelLit, centreX, centreY,
                          width - 2 * frameWidth, height - 2 * frameWidth, AE_GFX_BM_BLEND);
    } else {
        renderer.drawMesh(Renderer::WidgetSquare, palette::panel, centreX, centreY, width, height,
                          AE_GFX_BM_BLEND);
    }
}

void printPaletteLabel(s8 font, const char* label, float left, float bottom, TextColour colour,
                       float scale)
{
    printText(font, label, left + labelInset, bottom + labelRaise, scale, colour);
}
