// The worlds the world benchmarks step: sand, water and a level-like mix of every material, built
// at any size from the generator's current course.
#pragma once

#include <functional>
#include <iostream>

#include "core/Random.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/Water.h"
#include "world/Wood.h"
#include "world/WorldStepper.h"

namespace bench {

// A grid of the given size in pixels, quietly: init prints the grid size, which would break into
// the benchmark's table. The renderer builds its meshes and palette on the headless engine.
inline void initWorld(CellularMatrix& matrix, int widthPx, int heightPx)
{
    static bool rendererReady = false;
    if (!rendererReady) {
        headless::reset();
        Renderer::instance().init();
        rendererReady = true;
    }
    std::streambuf* console = std::cout.rdbuf(nullptr);
    matrix.init(widthPx, heightPx, 6);
    std::cout.rdbuf(console);
}

// Calls make(x, y) on the free cells of a rectangle with the given chance in percent.
inline void fill(CellularMatrix& m, int x0, int x1, int y0, int y1, int percent,
          const std::function<Element*(int, int)>& make)
{
    for (int y = std::max(y0, 1); y <= std::min(y1, m.getRows() - 2); ++y) {
        for (int x = std::max(x0, 1); x <= std::min(x1, m.getCols() - 2); ++x) {
            if (!m.getElement(x, y) && randomInt(0, 99) < percent) {
                Element* e = make(x, y);
                if (!m.setElement(x, y, e)) {
                    delete e;
                }
            }
        }
    }
}

inline Element* newSand(int x, int y)
{
    return new Sand(x, y, 0, 14 + randomInt(0, 4));
}
inline Element* newStone(int x, int y)
{
    return new Stone(x, y, 0, randomInt(0, 4));
}
inline Element* newWater(int x, int y)
{
    return new Water(x, y, 0, 22 + randomInt(0, 2), false);
}
inline Element* newLava(int x, int y)
{
    return new Lava(x, y, 0, 27 + randomInt(0, 2), false);
}
inline Element* newSteam(int x, int y)
{
    return new Steam(x, y, 0, Steam::newColour);
}
inline Element* newWood(int x, int y)
{
    return new Wood(x, y, 0, 31);
}
inline Element* newBurningWood(int x, int y)
{
    auto* wood = new Wood(x, y, 0, Wood::burningColour);
    wood->ignite();
    return wood;
}

// Nothing but the stone frame: what is left of a tick is its fixed cost.
inline void buildEmpty(CellularMatrix& m)
{
    m.clear();
    initWorld(m, m.getWidthPx(), m.getHeightPx());
}

// (a) Sand poured over the top three quarters of the world, half the cells full.
inline void buildFallingSand(CellularMatrix& m)
{
    buildEmpty(m);
    fill(m, 1, m.getCols() - 2, m.getRows() / 4, m.getRows() - 2, 50, newSand);
}

// (b) The left half of the world full of water, free to slosh into the right half.
inline void buildSloshingWater(CellularMatrix& m)
{
    buildEmpty(m);
    fill(m, 1, m.getCols() / 2, 1, m.getRows() - 2, 100, newWater);
}

// (c), (d) Something like a level: stone ground with hills of sand, a pool of water, a pool of
// lava spilling towards it, a burning wooden hut and steam in the air.
inline void buildLevelMix(CellularMatrix& m)
{
    buildEmpty(m);
    const int w = m.getCols();
    const int h = m.getRows();
    auto at = [](int size, int percent) { return size * percent / 100; };
    fill(m, 1, w - 2, 1, at(h, 20), 100, newStone);
    fill(m, at(w, 35), at(w, 36), at(h, 20), at(h, 34), 100, newStone);
    fill(m, at(w, 64), at(w, 65), at(h, 20), at(h, 34), 100, newStone);
    fill(m, at(w, 37), at(w, 63), at(h, 21), at(h, 33), 95, newWater);
    fill(m, at(w, 55), at(w, 75), at(h, 45), at(h, 52), 70, newLava);
    fill(m, at(w, 2), at(w, 30), at(h, 21), at(h, 45), 60, newSand);
    fill(m, at(w, 70), at(w, 95), at(h, 21), at(h, 30), 60, newSand);
    fill(m, at(w, 10), at(w, 28), at(h, 55), at(h, 75), 40, newSand);
    fill(m, at(w, 80), at(w, 90), at(h, 40), at(h, 60), 85, newWood);
    fill(m, at(w, 80), at(w, 90), at(h, 40), at(h, 42), 30, newBurningWood);
    fill(m, at(w, 78), at(w, 79), at(h, 40), at(h, 44), 100, newLava);
    fill(m, at(w, 30), at(w, 70), at(h, 60), at(h, 95), 10, newSteam);
}

// The sandbox's giant world at play, about one cell in twenty moving: stone ground, heaps of sand
// falling from high up and a pool of water sloshing out across a wide basin. The rest of the world
// is still.
inline void buildGiantSandbox(CellularMatrix& m)
{
    buildEmpty(m);
    const int w = m.getCols();
    const int h = m.getRows();
    fill(m, 1, w - 2, 1, h / 8, 100, newStone);
    fill(m, w / 8, w / 8 + 3, h / 8, h / 4, 100, newStone);
    fill(m, w / 2, w / 2 + 3, h / 8, h / 4, 100, newStone);
    fill(m, w / 8 + 4, w / 8 + 404, h / 8 + 1, h / 8 + 150, 100, newWater);
    for (int heap = 0; heap < 5; ++heap) {
        const int left = w / 2 + 60 + heap * 180;
        fill(m, left, left + 120, h - 200, h - 100, 100, newSand);
    }
}

// The giant world with nothing moving: stone ground and dunes of sand settled on it.
inline void buildGiantIdle(CellularMatrix& m)
{
    buildEmpty(m);
    const int w = m.getCols();
    const int h = m.getRows();
    fill(m, 1, w - 2, 1, h / 8, 100, newStone);
    for (int dune = 0; dune < 6; ++dune) {
        const int middle = w / 12 + dune * w / 6;
        for (int row = 0; row < 60; ++row) {
            const int y = h / 8 + 1 + row;
            fill(m, middle - 120 + row * 2, middle + 120 - row * 2, y, y, 100, newSand);
        }
    }
}

inline int occupiedCells(const CellularMatrix& m)
{
    int count = 0;
    for (int y = 0; y < m.getRows(); ++y) {
        for (int x = 0; x < m.getCols(); ++x) {
            count += m.getElement(x, y) ? 1 : 0;
        }
    }
    return count;
}

} // namespace bench
