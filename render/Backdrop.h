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
    // Fills the window, shifted against the camera's travel from its origin.
    void draw(const Camera& camera) const;

    // The rock's pixels, RGBA with the top row first; the same for every run.
    static std::vector<u8> generatePixels();

private:
    AEGfxTexture* texture = nullptr;
};
