// The dark cave behind the world: rock far away, generated once from a fixed seed and drawn behind
// the empty cells, moving at a fraction of the camera's pace so it reads as distant.
#pragma once

#include <vector>

#include "core/engine/AEEngine.h"

class Camera;

class Backdrop final {
public:
    static constexpr int texelsWide = 360;
    static constexpr int texelsHigh = 225;

    void load();
    void unload();
    // Fills the window: behind a screen that shows no world.
    void draw() const;
    // Behind the world of widthPx x heightPx world pixels centred on the camera's origin, shifted
    // against the camera's travel by at most edgePx (world pixels), which the world's stone frame
    // hides.
    void drawBehindWorld(const Camera& camera, float widthPx, float heightPx, float edgePx) const;

    // The rock's pixels, RGBA with the top row first; the same for every run.
    static std::vector<u8> generatePixels();

private:
    void drawAt(float x, float y, float width, float height) const;

    AEGfxTexture* texture = nullptr;
};
