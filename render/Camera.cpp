/*
 * Converts between window pixels and world positions for a camera that keeps its start as origin,
 * moves by translate and is turned and zoomed. Both conversions build the same turn about the
 * window centre with opposite angles, so worldToScreen undoes screenToWorld.
 */
#include "render/Camera.h"

namespace {
constexpr float degreesToRadians = 3.1415927f / 180.0f;
}

void Camera::init(AEVec2 startPosition, float rotationDegrees, int viewWidth, int viewHeight)
{
    origin = startPosition;
    position = startPosition;
    rotation = rotationDegrees;
    width = viewWidth;
    height = viewHeight;
}

void Camera::translate(AEVec2 delta)
{
    AEVec2Add(&position, &position, &delta);
}

// Moves the window centre to the origin, turns, then moves it back, so points turn about the
// centre rather than the top-left corner.
AEMtx33 Camera::turnAboutCentre(float degrees) const
{
    const AEVec2 half{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    AEMtx33 toCentre;
    AEMtx33 turn;
    AEMtx33 fromCentre;
    AEMtx33Trans(&toCentre, -half.x, -half.y);
    AEMtx33Rot(&turn, degrees * degreesToRadians);
    AEMtx33Trans(&fromCentre, half.x, half.y);
    AEMtx33 transform;
    AEMtx33Concat(&transform, &turn, &toCentre);
    AEMtx33Concat(&transform, &fromCentre, &transform);
    return transform;
}

// Undo the world's turn about the window centre, then flip y, undo the zoom about the centre and
// shift by the camera.
AEVec2 Camera::screenToWorld(AEVec2 screenPos) const
{
    const AEMtx33 transform = turnAboutCentre(rotation);
    AEVec2 turned;
    AEMtx33MultVec(&turned, &transform, &screenPos);
    return {(turned.x - static_cast<float>(width) / 2) / zoom + position.x,
            (static_cast<float>(height) / 2 - turned.y) / zoom + position.y};
}

// Example: a 800x600 view, zoom 2, position (100, 50), no rotation: world (150, 100) gives
// (50*2+400, 300-50*2) = (500, 200), and screenToWorld takes (500, 200) back to (150, 100).
AEVec2 Camera::worldToScreen(AEVec2 worldPos) const
{
    const AEVec2 turned{(worldPos.x - position.x) * zoom + static_cast<float>(width) / 2,
                        static_cast<float>(height) / 2 - (worldPos.y - position.y) * zoom};
    const AEMtx33 transform = turnAboutCentre(-rotation);
    AEVec2 screen;
    AEMtx33MultVec(&screen, &transform, &turned);
    return screen;
}
