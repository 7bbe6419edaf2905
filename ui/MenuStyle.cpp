#include "ui/MenuStyle.h"

#include "core/engine/AEEngine.h"
#include "render/Palette.h"
#include "render/Renderer.h"

namespace menu {

namespace {

constexpr float panelOpacity = 0.55f;
constexpr float ruleHeight = 3;
constexpr float ruleGap = 14;      // pixels between the title's foot and its rule
constexpr float ruleOverhang = 40; // pixels the rule reaches past the title on each side

} // namespace

void printTitle(s8 font, const char* text, float centreY, float scale, TextColour colour)
{
    float width = 0;
    float height = 0;
    AEGfxGetPrintSize(font, text, scale, &width, &height);
    printCentred(font, text, centreY, scale, colour);
    const float ruleY = (centreY - height / 2) * 450 - ruleGap;
    Renderer::instance().drawMesh(Renderer::WidgetSquare, palette::highlight, 0, ruleY,
                                  width * 720 + 2 * ruleOverhang, ruleHeight, AE_GFX_BM_BLEND);
}

void drawPanel(float x, float y, float width, float height)
{
    Renderer::instance().shadeRect(x, y, width, height, panelOpacity);
}

} // namespace menu
