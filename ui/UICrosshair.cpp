#include "ui/UICrosshair.h"

#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/UIManager.h"

namespace {

constexpr float spreadPerClick = 10.0f;
constexpr float spreadRecovery = 1.0f;
constexpr float maxSpread = 50.0f;
constexpr float barGap = 10.0f;
constexpr float barLength = 10.0f;
constexpr float barThickness = 2.0f;
constexpr int barMesh = Renderer::WidgetSquare;
constexpr int whiteColour = palette::white;

} // namespace

UICrosshair::UICrosshair(AEVec2 position, int32_t id) : position(position), id(id)
{
    UIManager::instance().add(this);
}

void UICrosshair::update(double)
{
    if (!active) {
        return;
    }
    position = cursorPosition();
    if (AEInputCheckTriggered(AEVK_LBUTTON)) {
        spread += spreadPerClick;
    }
    if (spread > 0) {
        spread -= spreadRecovery;
    }
    spread = AEClamp(spread, 0, maxSpread);
}

void UICrosshair::draw(AnimationManager&)
{
    if (!active) {
        return;
    }
    Renderer& renderer = Renderer::instance();
    float offset = barGap + spread;
    renderer.drawMesh(barMesh, whiteColour, position.x - offset, position.y, barLength,
                      barThickness);
    renderer.drawMesh(barMesh, whiteColour, position.x + offset, position.y, barLength,
                      barThickness);
    renderer.drawMesh(barMesh, whiteColour, position.x, position.y - offset, barThickness,
                      barLength);
    renderer.drawMesh(barMesh, whiteColour, position.x, position.y + offset, barThickness,
                      barLength);
}
