// Drawing a world the way every scene with a grid does: the grid as one texture over the window,
// and the flying cell particles as quads.
#pragma once

#include <vector>

#include "core/engine/AEEngine.h"

class Camera;
class CellParticleSystem;
class CellularMatrix;

// Copies the grid's colours into pixels and swaps texture for a fresh one made from them.
void refreshGridTexture(const CellularMatrix& grid, std::vector<u8>& pixels, AEGfxTexture*& texture);
// Draws the grid texture centred on the camera's origin over the whole 1440 x 900 world.
void drawGridTexture(AEGfxTexture* texture, const Camera& camera);
void drawParticles(const CellParticleSystem& particles, const Camera& camera);
