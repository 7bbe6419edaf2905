// The light of the world: lava, burning wood and charged water shine on the cells and the empty
// space around them, as do the glows of shots, fireballs and explosions. Rebuilt from the grid
// every frame, so light flows with the lava that carries it, and drawn as one texture over the
// world.
#pragma once

#include <vector>

#include "core/engine/AEEngine.h"
#include "render/Glow.h"

class Camera;
class CellParticleSystem;
class CellularMatrix;

class LightMap final {
public:
    // One light texel for each block of block x block cells, the block as small as keeps the map
    // within about 240 texels across: the standard world gets a texel a cell.
    void load(int columns, int rows);
    void unload();

    void build(const CellularMatrix& grid, const CellParticleSystem& flying,
               const std::vector<Glow>& glows);
    // Over the world drawn centred on origin, widthPx x heightPx world pixels, cell size cellPx.
    void draw(const Camera& camera, AEVec2 origin, float widthPx, float heightPx, int cellPx);

    // How strongly the light of the last build falls on cell (x, y): 0 (dark) to 1 (less on a
    // glowing cell itself).
    float strengthAt(int x, int y) const;
    // Cells on fire at the last build (the first few hundred when there are many), world pixels.
    const std::vector<AEVec2>& burningCells() const { return burning; }

private:
    struct Light {
        float red = 0, green = 0, blue = 0;
    };
    // A rectangle of texels, edges included; empty when left > right.
    struct Box {
        int left = 0, bottom = 0, right = -1, top = -1;

        bool empty() const { return left > right || bottom > top; }
        void include(int x, int y);
        void include(const Box& other);
    };

    void clear(const Box& box);
    void gatherCells(const CellularMatrix& grid);
    void gatherParticles(const CellularMatrix& grid, const CellParticleSystem& flying);
    void emit(int x, int y, const Light& light);
    void spread();
    void spreadLine(Light* first, int count, int stride);
    void addGlow(const Glow& glow, float cellPx);
    void writePixels();
    Light& at(int x, int y) { return lights[static_cast<size_t>(y) * wide + x]; }

    int block = 1;
    int wide = 0;
    int high = 0;
    // Every texel outside lit is dark: the light is gathered, spread and cleared only within it.
    // shown holds the texels the texture may still show lit from the last build.
    Box lit;
    Box shown;
    std::vector<Light> lights; // the bottom row first, as the grid
    std::vector<u8> emitting;  // whether a glowing cell lies in the texel
    std::vector<Light> line;
    std::vector<u8> pixels; // the top row first, as a texture
    std::vector<AEVec2> burning;
    AEGfxTexture* texture = nullptr;
};
