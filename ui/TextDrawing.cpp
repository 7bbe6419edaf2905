#include "ui/TextDrawing.h"

#include "core/engine/AEEngine.h"

namespace {

constexpr float halfWindowWidth = 720.0f;
constexpr float halfWindowHeight = 450.0f;
constexpr float shadowOpacity = 0.85f;

// Larger text casts a longer shadow: about a tenth of its capitals' height.
float shadowPixels(float scale)
{
    return 1.5f + 2.0f * scale;
}

} // namespace

void printText(s8 font, const char* text, float x, float y, float scale, TextColour colour)
{
    const float offset = shadowPixels(scale);
    AEGfxPrint(font, text, x + offset / halfWindowWidth, y - offset / halfWindowHeight, scale, 0, 0,
               0, colour.a * shadowOpacity);
    AEGfxPrint(font, text, x, y, scale, colour.r, colour.g, colour.b, colour.a);
}

void printCentred(s8 font, const char* text, float centreY, float scale, TextColour colour)
{
    float width = 0;
    float height = 0;
    AEGfxGetPrintSize(font, text, scale, &width, &height);
    printText(font, text, -width / 2, centreY - height / 2, scale, colour);
}
