/*
 * Converts points between window pixels (origin at the top-left, y downwards), centred screen
 * pixels (y upwards) and the normalised coordinates used for text.
 */
#include "ui/UI.h"

#include "core/engine/AEEngine.h"

namespace {
constexpr float halfWindowWidth = 720.0f;
constexpr float halfWindowHeight = 450.0f;
} // namespace

AEVec2 UI::cursorPosition()
{
    s32 mouseX = 0;
    s32 mouseY = 0;
    AEInputGetCursorPosition(&mouseX, &mouseY);
    return fromWindow({static_cast<float>(mouseX), static_cast<float>(mouseY)});
}

AEVec2 UI::fromWindow(AEVec2 windowPoint)
{
    // The window's top-left corner (0, 0) becomes (-720, 450).
    return {windowPoint.x - halfWindowWidth, halfWindowHeight - windowPoint.y};
}

AEVec2 UI::toWindow(AEVec2 screenPoint)
{
    return {screenPoint.x + halfWindowWidth, halfWindowHeight - screenPoint.y};
}

bool UI::contains(AEVec2 centre, float width, float height, AEVec2 point)
{
    // The comparisons are strict, so a point on the rectangle's edge is outside.
    return point.x > centre.x - width / 2 && point.x < centre.x + width / 2 &&
           point.y > centre.y - height / 2 && point.y < centre.y + height / 2;
}

AEVec2 UI::textPosition(AEVec2 screenPoint)
{
    // This reduces to (x / 720, y / 450): for example, (360, -225) becomes (0.5, -0.5).
    return {2 * (screenPoint.x + halfWindowWidth) / (2 * halfWindowWidth) - 1,
            1 - 2 * (halfWindowHeight - screenPoint.y) / (2 * halfWindowHeight)};
}
