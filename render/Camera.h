// The view onto the world: a position (the world point at the screen centre), a rotation and a
// zoom.
#pragma once

#include "core/engine/AEMath.h"

class Camera final {
public:
    void init(AEVec2 position, float rotationDegrees, int width, int height);
    void translate(AEVec2 delta);
    // Window pixels per world pixel: 1 shows the world as it is, less shows more of it.
    void setZoom(float windowPixelsPerWorldPixel) { zoom = windowPixelsPerWorldPixel; }
    float getZoom() const { return zoom; }

    AEVec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    float getRotation() const { return rotation; }
    AEVec2 getOrigin() const { return origin; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    // A window position (pixels, origin top-left, y down) to a world position.
    AEVec2 screenToWorld(AEVec2 screenPos) const;
    // The inverse: where a world position shows in the window.
    AEVec2 worldToScreen(AEVec2 worldPos) const;

private:
    // The window's turn about its centre by the given degrees.
    AEMtx33 turnAboutCentre(float degrees) const;

    AEVec2 origin{0, 0};
    AEVec2 position{0, 0};
    float rotation = 0;
    float zoom = 1;
    int width = 0;
    int height = 0;
};
