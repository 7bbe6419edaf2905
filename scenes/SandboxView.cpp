/*
 * Moves the sandbox camera each frame: the wheel zooms about the cursor, a right-button drag pans,
 * and the arrow keys pan. Last, the camera's position is clamped to the world. reset must run
 * before update, since it sets the farthest zoom and the bounds that update clamps to.
 */
#include "scenes/SandboxView.h"

#include <algorithm>
#include <cmath>

namespace {

AEVec2 cursorPosition()
{
    s32 x = 0;
    s32 y = 0;
    AEInputGetCursorPosition(&x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Moves the camera so that the world point shows at the window position.
void showAt(Camera& camera, AEVec2 worldPoint, AEVec2 windowPosition)
{
    // Finds the world point now under the window position and shifts the camera by the difference.
    const AEVec2 shown = camera.screenToWorld(windowPosition);
    camera.translate({worldPoint.x - shown.x, worldPoint.y - shown.y});
}

} // namespace

void SandboxView::reset(const Camera& camera, float worldWidth, float worldHeight, float cellSize)
{
    // The zoom at reset is the farthest out the view may go.
    farthestZoom = camera.getZoom();
    // Bounds are offset by half a cell, so the camera can reach from the first cell's centre to
    // the last.
    worldMin = {-cellSize / 2, -cellSize / 2};
    worldMax = {worldWidth - cellSize / 2, worldHeight - cellSize / 2};
    dragging = false;
}

void SandboxView::update(Camera& camera, double dt)
{
    const AEVec2 cursor = cursorPosition();
    if (const s32 notches = AEInputGetMouseWheel()) {
        zoomAbout(camera, cursor, notches);
    }
    drag(camera, cursor);
    panByKeys(camera, dt);
    // Clamping comes last, so no zoom, drag or key press leaves the camera off the world.
    keepOverWorld(camera);
}

void SandboxView::zoomAbout(Camera& camera, AEVec2 cursor, int notches) const
{
    const AEVec2 underCursor = camera.screenToWorld(cursor);
    // Each notch multiplies the zoom by zoomPerNotch, and negative notches divide by it.
    const float zoom = camera.getZoom() * std::pow(zoomPerNotch, static_cast<float>(notches));
    // std::max keeps the upper bound at or above the lower, which std::clamp requires.
    camera.setZoom(std::clamp(zoom, farthestZoom, std::max(farthestZoom, closestZoom)));
    // The point under the cursor before the zoom is put back under it afterwards.
    showAt(camera, underCursor, cursor);
}

void SandboxView::drag(Camera& camera, AEVec2 cursor)
{
    // The anchor is the world point under the cursor at the press, and it stays under the cursor
    // while the button is held.
    if (AEInputCheckTriggered(AEVK_RBUTTON)) {
        dragging = true;
        dragAnchor = camera.screenToWorld(cursor);
    }
    // Releasing the button ends the drag.
    dragging = dragging && AEInputCheckCurr(AEVK_RBUTTON);
    if (dragging) {
        showAt(camera, dragAnchor, cursor);
    }
}

void SandboxView::panByKeys(Camera& camera, double dt) const
{
    // Dividing by the zoom makes a key move the view the same distance on screen at any zoom.
    const float step = panSpeed * static_cast<float>(dt) / camera.getZoom();
    const auto held = [step](u8 key) { return AEInputCheckCurr(key) ? step : 0.0f; };
    // Opposite keys held together cancel out.
    camera.translate({held(AEVK_RIGHT) - held(AEVK_LEFT), held(AEVK_UP) - held(AEVK_DOWN)});
}

void SandboxView::keepOverWorld(Camera& camera) const
{
    const AEVec2 at = camera.getPosition();
    const AEVec2 kept{std::clamp(at.x, worldMin.x, worldMax.x),
                      std::clamp(at.y, worldMin.y, worldMax.y)};
    // The camera moves only by the amount it lies outside the bounds.
    camera.translate({kept.x - at.x, kept.y - at.y});
}
