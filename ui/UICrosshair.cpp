/*
 * Each update picks the aim and resizes the spread, and each draw puts the four bars around that
 * aim. The aim is the cursor or a point on a circle round the hero, set by the right stick. The
 * owner has to keep heroInWindow current, because update converts it into screen pixels on every
 * step. Spread grows on each press of the left mouse button or either pad trigger, then shrinks by
 * a fixed amount each step.
 */
#include "ui/UICrosshair.h"

#include <cmath>

#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/UIManager.h"

namespace {

// A shot adds 10 and each update takes away 1, whatever dt is. A single shot from 0 reads 9 after
// that same update and is back to 0 nine updates later.
constexpr float spreadPerClick = 10.0f;
constexpr float spreadRecovery = 1.0f;
constexpr float maxSpread = 50.0f;
constexpr float barGap = 10.0f;
constexpr float barLength = 10.0f;
constexpr float barThickness = 2.0f;
constexpr int barMesh = Renderer::WidgetSquare;
constexpr int whiteColour = palette::white;
// The stick aims once pushed this far from its centre, at this many pixels from the hero.
constexpr float stickAims = 0.3f;
constexpr float stickAimRadius = 160.0f;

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
    const AEVec2 cursor = cursorPosition();
    // Any movement of the mouse, even by one pixel, hands the lead back to the cursor. A mouse
    // that stays still does not take it back from the stick.
    if (cursor.x != lastCursor.x || cursor.y != lastCursor.y) {
        stickLeads = false;
        lastCursor = cursor;
    }
    f32 stickX = 0;
    f32 stickY = 0;
    AEInputGetPadStick(AE_PAD_STICK_RIGHT, &stickX, &stickY);
    // Below the 0.3 dead zone the old direction is kept, so the aim stays where the stick was let
    // go. The direction is normalised, so a push of (0.3, 0.4), which has length 0.5, gives (0.6,
    // -0.8) and puts the aim 96 px across and 128 px down from the hero.
    const float pushed = std::sqrt(stickX * stickX + stickY * stickY);
    if (pushed >= stickAims) {
        stickLeads = true;
        stickDirection = {stickX / pushed, -stickY / pushed};
    }
    // The hero point is recomputed on every step, so the stick's aim follows a moving hero even
    // while the stick is held still.
    const AEVec2 hero = fromWindow(heroInWindow);
    position = stickLeads ? AEVec2{hero.x + stickDirection.x * stickAimRadius,
                                   hero.y + stickDirection.y * stickAimRadius}
                          : cursor;
    if (AEInputCheckTriggered(AEVK_LBUTTON) || AEInputCheckTriggered(AEVK_PAD_LEFT_TRIGGER) ||
        AEInputCheckTriggered(AEVK_PAD_RIGHT_TRIGGER)) {
        spread += spreadPerClick;
    }
    if (spread > 0) {
        spread -= spreadRecovery;
    }
    // The clamp keeps spread between 0 and 50, so repeated shots cannot widen it further.
    spread = AEClamp(spread, 0, maxSpread);
}

void UICrosshair::draw(AnimationManager&)
{
    if (!active) {
        return;
    }
    Renderer& renderer = Renderer::instance();
    // Each bar's centre sits gap plus spread from the aim. At spread 9 that is 19 px, so the bars
    // close in as spread recovers.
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
