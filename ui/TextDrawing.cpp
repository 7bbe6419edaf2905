#include "ui/TextDrawing.h"

#include "core/engine/AEEngine.h"

namespace {

constexpr float halfWindowWidth = 720.0f;
constexpr float halfWindowHeight = 450.0f;
constexpr float outlineOpacity = 0.9f;

// The outline's width grows with the text: thin strokes of small text need only a pixel or two.
float outlinePixels(float scale)
{
    return 1.5f + scale;
}

} // namespace

// The text is printed dark four times, shifted diagonally each way, then once in its colour on
// top: a dark rim all round that reads on light stone as well as on black.
void printText(s8 font, const char* text, float x, float y, float scale, TextColour colour)
{
    const float dx = outlinePixels(scale) / halfWindowWidth;
    const float dy = outlinePixels(scale) / halfWindowHeight;
    for (float sx : {-dx, dx}) {
        for (float sy : {-dy, dy}) {
            AEGfxPrint(font, text, x + sx, y + sy, scale, 0, 0, 0, colour.a * outlineOpacity);
        }
    }
    AEGfxPrint(font, text, x, y, scale, colour.r, colour.g, colour.b, colour.a);
}

void printCentred(s8 font, const char* text, float centreY, float scale, TextColour colour)
{
    float width = 0;
    float height = 0;
    AEGfxGetPrintSize(font, text, scale, &width, &height);
    printText(font, text, -width / 2, centreY - height / 2, scale, colour);
}
