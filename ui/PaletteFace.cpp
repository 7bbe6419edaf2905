#include "ui/PaletteFace.h"

#include "render/Palette.h"
#include "render/Renderer.h"

namespace {
constexpr float frameWidth = 3;
} // namespace

void drawPaletteFace(float centreX, float centreY, float width, float height, bool chosen)
{
    Renderer& renderer = Renderer::instance();
    if (chosen) {
        renderer.drawMesh(Renderer::WidgetSquare, palette::highlight, centreX, centreY, width,
                          height);
        renderer.drawMesh(Renderer::WidgetSquare, palette::panelLit, centreX, centreY,
                          width - 2 * frameWidth, height - 2 * frameWidth);
    } else {
        renderer.drawMesh(Renderer::WidgetSquare, palette::panel, centreX, centreY, width, height);
    }
}
