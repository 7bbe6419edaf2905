/*
 * Centres text by measuring it first, then starting it half its width left of 0 and half its
 * height below centreY.
 */
#include "scenes/TextDrawing.h"

#include "core/engine/AEEngine.h"

void printCentred(s8 font, const char* text, float centreY, float scale, TextColour colour)
{
    float width = 0;
    float height = 0;
    AEGfxGetPrintSize(font, text, scale, &width, &height);
    AEGfxPrint(font, text, -width / 2, centreY - height / 2, scale, colour.r, colour.g, colour.b,
               colour.a);
}
