// The sandbox's view over a world larger than the window: the mouse wheel zooms in and out about
// the point under the cursor, and the world is panned by dragging it with the right button or with
// the arrow keys. The whole world, as it first shows, is the farthest view out.
#pragma once

#include "core/engine/AEEngine.h"
#include "render/Camera.h"

class SandboxView final {
public:
    // Zoom in no further than this many window pixels to a world pixel.
    static constexpr float closestZoom = 4.0f;
    // Each notch of the wheel zooms by this factor.
    static constexpr float zoomPerNotch = 1.25f;
    // The arrow keys pan this many window pixels a second.
    static constexpr float panSpeed = 900.0f;

    // The camera as the world was loaded, showing all of a world worldWidth x worldHeight pixels
    // whose cell k is centred on pixel k * cellSize.
    void reset(const Camera& camera, float worldWidth, float worldHeight, float cellSize);
    // This frame's wheel, right-button drag and arrow keys.
    void update(Camera& camera, double dt);

    // Zooms by the wheel's notches, keeping the world point under the cursor where it is.
    void zoomAbout(Camera& camera, AEVec2 cursor, int notches) const;

private:
    void drag(Camera& camera, AEVec2 cursor);
    void panByKeys(Camera& camera, double dt) const;
    // Keeps the middle of the window over the world.
    void keepOverWorld(Camera& camera) const;

    float farthestZoom = 1.0f;
    AEVec2 worldMin{0, 0};
    AEVec2 worldMax{0, 0};
    bool dragging = false;
    // The world point the drag holds under the cursor.
    AEVec2 dragAnchor{0, 0};
};
