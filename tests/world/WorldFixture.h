// A small world for material tests: the palette, a grid framed by stone, and helpers to fill,
// step and inspect it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <unordered_set>

#include "core/Random.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/Blood.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/Neighbourhood.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/ToxicGas.h"
#include "world/Water.h"
#include "world/Wood.h"
#include "world/WorldStepper.h"

namespace world_test {

constexpr double dt = 1.0 / 60.0;

// Every occupied cell holds an element that knows its cell and shows its own colour; no element
// sits in two cells; empty cells are colour 0.
inline void expectConsistent(const CellularMatrix& grid)
{
    std::unordered_set<const Element*> seen;
    int faults = 0;
    for (int y = 0; y < grid.getRows() && faults < 5; ++y) {
        for (int x = 0; x < grid.getCols() && faults < 5; ++x) {
            const Element* e = grid.getElement(x, y);
            if (!e) {
                if (cellColour(grid, x, y) != 0u) {
                    ADD_FAILURE() << "empty cell (" << x << ", " << y << ") is coloured";
                    ++faults;
                }
                continue;
            }
            if (e->x != x || e->y != y) {
                ADD_FAILURE() << "element of type " << static_cast<int>(e->type) << " in cell ("
                              << x << ", " << y << ") thinks it is at (" << e->x << ", " << e->y
                              << ")";
                ++faults;
            }
            if (cellColour(grid, x, y) != Renderer::instance().paletteColour(e->colourIndex)) {
                ADD_FAILURE() << "cell (" << x << ", " << y << ") of type "
                              << static_cast<int>(e->type) << " does not show colour "
                              << e->colourIndex;
                ++faults;
            }
            if (!seen.insert(e).second) {
                ADD_FAILURE() << "element in (" << x << ", " << y << ") sits in two cells";
                ++faults;
            }
        }
    }
}

inline int countCells(const CellularMatrix& grid, const std::function<bool(const Element&)>& pick)
{
    int count = 0;
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* e = grid.getElement(x, y);
            if (e && pick(*e)) {
                ++count;
            }
        }
    }
    return count;
}

inline int countType(const CellularMatrix& grid, ElementType type)
{
    return countCells(grid, [type](const Element& e) { return e.type == type; });
}

// Units of pooled liquid of one type: a cell holds level + 1.
inline int pooledUnits(const CellularMatrix& grid, ElementType type)
{
    int units = 0;
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* e = grid.getElement(x, y);
            if (e && e->type == type) {
                units += static_cast<const Liquid*>(e)->level + 1;
            }
        }
    }
    return units;
}

class WorldTest : public ::testing::Test {
protected:
    // The threaded step runs on this many workers beside the calling thread.
    explicit WorldTest(unsigned workers = WorldStepper::defaultWorkerCount())
        : stepper(grid, workers)
    {
    }

    void SetUp() override
    {
        Renderer::instance().init();
        seedRandom(1);
    }

    void TearDown() override
    {
        Renderer::instance().freeMeshes();
        Renderer::destroyInstance();
    }

    // A grid of cols x rows cells, framed by stone.
    void makeWorld(int cols, int rows) { stepper.init(cols * 6, rows * 6, 6); }

    // Puts a new element into (x, y), replacing (and deleting) whatever was there.
    template <class T, class... Args>
    T* put(int x, int y, Args... args)
    {
        clearCell(x, y);
        T* e = new T(x, y, args...);
        grid.setElement(x, y, e);
        return e;
    }

    Sand* sand(int x, int y) { return put<Sand>(x, y, 0, 14); }
    Stone* stone(int x, int y) { return put<Stone>(x, y, 0, 0); }
    Water* water(int x, int y, bool pooled = false)
    {
        return put<Water>(x, y, 0, pooled ? 20 : 22, pooled);
    }
    Lava* lava(int x, int y, bool pooled = false) { return put<Lava>(x, y, 0, 27, pooled); }
    Blood* blood(int x, int y) { return put<Blood>(x, y, 0, 35, false); }
    Steam* steam(int x, int y) { return put<Steam>(x, y, 0, Steam::newColour); }
    Wood* wood(int x, int y) { return put<Wood>(x, y, 0, 31); }

    void clearCell(int x, int y)
    {
        delete grid.getElement(x, y);
        grid.placeElement(x, y, nullptr);
    }

    // Removes the stone frame, as the sandbox eraser can.
    void eraseBorder()
    {
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                if (y == 0 || x == 0 || y == grid.getRows() - 1 || x == grid.getCols() - 1) {
                    clearCell(x, y);
                }
            }
        }
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            stepper.step(dt);
        }
    }

    // The standard 240 x 150 world with every material at work: falling sand, a basin of water
    // with lava poured over it, blood, steam, toxic gas, wood with fire and lava beside it, and
    // a sandbox-style pool of pooled water with pooled lava falling into it.
    void buildBusyWorld()
    {
        stepper.init(1440, 900, 6);
        auto fill = [this](int x0, int x1, int y0, int y1, int percent, auto make) {
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    if (randomInt(0, 99) < percent) {
                        make(x, y);
                    }
                }
            }
        };
        fill(10, 70, 100, 140, 50, [this](int x, int y) { sand(x, y); });
        fill(145, 145, 1, 45, 100, [this](int x, int y) { stone(x, y); });
        fill(150, 230, 1, 40, 80, [this](int x, int y) { water(x, y); });
        fill(170, 190, 45, 55, 70, [this](int x, int y) { lava(x, y); });
        fill(80, 100, 60, 80, 60, [this](int x, int y) { blood(x, y); });
        fill(100, 140, 20, 40, 20, [this](int x, int y) { steam(x, y); });
        fill(60, 70, 30, 35, 30, [this](int x, int y) { put<ToxicGas>(x, y, 0, ToxicGas::newColour); });
        fill(20, 60, 10, 30, 90, [this](int x, int y) { wood(x, y); });
        fill(20, 60, 10, 12, 10, [this](int x, int y) { put<Wood>(x, y, 0, Wood::burningColour)->ignite(); });
        fill(40, 45, 31, 33, 100, [this](int x, int y) { lava(x, y); });
        fill(109, 109, 49, 72, 100, [this](int x, int y) { stone(x, y); });
        fill(141, 141, 49, 72, 100, [this](int x, int y) { stone(x, y); });
        fill(110, 140, 49, 49, 100, [this](int x, int y) { stone(x, y); });
        fill(110, 140, 50, 62, 70, [this](int x, int y) { water(x, y, true); });
        fill(115, 125, 75, 85, 70, [this](int x, int y) { lava(x, y, true); });
    }

    template <class T = Element>
    T* at(int x, int y)
    {
        return static_cast<T*>(grid.getElement(x, y));
    }

    bool holds(int x, int y, ElementType type)
    {
        Element* e = grid.getElement(x, y);
        return e && e->type == type;
    }

    // One update of e, as a step gives it: through a view of its cell with the given reach.
    void update(Element* e, int reach = Neighbourhood::unlimitedReach)
    {
        Neighbourhood cells(grid, e->x, e->y, reach);
        e->update(cells, dt);
    }

    CellularMatrix grid;
    WorldStepper stepper;
    // The whole grid as one view, for setting cells up outside any update.
    Neighbourhood whole{grid, 0, 0, Neighbourhood::unlimitedReach};
};

} // namespace world_test
