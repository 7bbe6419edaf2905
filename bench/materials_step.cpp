// The cost of the materials' rules: one grid tick (step, and stepThreaded with 8 x 8 chunks) over
// worlds that keep every material busy, reported as nanoseconds per occupied cell.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>

#include "bench/BenchSupport.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/Water.h"
#include "world/Wood.h"
#include "world/Random.h"

namespace {

constexpr double dt = 1.0 / 60;

void initWorld(CellularMatrix& matrix, int widthPx, int heightPx)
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
void fill(CellularMatrix& m, int x0, int x1, int y0, int y1, int percent,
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

Element* newSand(int x, int y) { return new Sand(x, y, 0, 14 + randomInt(0, 4)); }
Element* newStone(int x, int y) { return new Stone(x, y, 0, randomInt(0, 4)); }
Element* newWater(int x, int y) { return new Water(x, y, 0, 22 + randomInt(0, 2), false); }
Element* newLava(int x, int y) { return new Lava(x, y, 0, 27 + randomInt(0, 2), false); }
Element* newSteam(int x, int y) { return new Steam(x, y, 0, Steam::newColour); }
Element* newWood(int x, int y) { return new Wood(x, y, 0, 31); }
Element* newBurningWood(int x, int y)
{
    auto* wood = new Wood(x, y, 0, Wood::burningColour);
    wood->ignite();
    return wood;
}

// (a) Sand poured over the top three quarters of the world, half the cells full.
void buildFallingSand(CellularMatrix& m)
{
    m.clear();
    initWorld(m, m.getCols() * 6, m.getRows() * 6);
    fill(m, 1, m.getCols() - 2, m.getRows() / 4, m.getRows() - 2, 50, newSand);
}

// (b) The left half of the world full of water, free to slosh into the right half.
void buildSloshingWater(CellularMatrix& m)
{
    m.clear();
    initWorld(m, m.getCols() * 6, m.getRows() * 6);
    fill(m, 1, m.getCols() / 2, 1, m.getRows() - 2, 100, newWater);
}

// (c), (d) Something like a level: stone ground with hills of sand, a pool of water, a pool of
// lava spilling towards it, a burning wooden hut and steam in the air.
void buildLevelMix(CellularMatrix& m)
{
    m.clear();
    initWorld(m, m.getCols() * 6, m.getRows() * 6);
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

int occupiedCells(const CellularMatrix& m)
{
    int count = 0;
    for (int y = 0; y < m.getRows(); ++y) {
        for (int x = 0; x < m.getCols(); ++x) {
            count += m.getElement(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Steps the world, rebuilding it (outside the measurement) every refreshTicks ticks so that it
// stays busy. Reports the occupied cells per tick and nanoseconds per occupied cell, both of wall
// time and of the CPU time of all threads (the fairer figure on a loaded machine).
void runWorld(benchmark::State& state, int widthPx, int heightPx,
              void (*build)(CellularMatrix&), int refreshTicks, bool threaded)
{
    CellularMatrix matrix;
    initWorld(matrix, widthPx, heightPx);
    seedRandom(1);
    std::streambuf* console = std::cout.rdbuf(nullptr); // burning wood prints as it catches
    double stepNs = 0;
    double cpuNs = 0;
    double cells = 0;
    int ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (ticks % refreshTicks == 0) {
            build(matrix);
        }
        ++ticks;
        cells += occupiedCells(matrix);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpuStart = std::clock();
        if (threaded) {
            matrix.stepThreaded(dt, 8, 8);
        } else {
            matrix.step(dt);
        }
        matrix.resetUpdatedFlags();
        stepNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                      .count();
        cpuNs += static_cast<double>(std::clock() - cpuStart) * 1e9 / CLOCKS_PER_SEC;
    }
    std::cout.rdbuf(console);
    state.counters["ns_per_cell"] = stepNs / cells;
    state.counters["cpu_ns_per_cell"] = cpuNs / cells;
    state.counters["cells"] = cells / ticks;
}

void fallingSand(benchmark::State& state, bool threaded)
{
    runWorld(state, 1440, 900, buildFallingSand, 60, threaded);
}
void sloshingWater(benchmark::State& state, bool threaded)
{
    runWorld(state, 1440, 900, buildSloshingWater, 300, threaded);
}
void levelMix(benchmark::State& state, bool threaded)
{
    runWorld(state, 1440, 900, buildLevelMix, 300, threaded);
}
void largeLevelMix(benchmark::State& state, bool threaded)
{
    runWorld(state, 3672, 2304, buildLevelMix, 300, threaded);
}

} // namespace

#define MATERIAL_BENCHMARK(world, mode, threaded)                                                  \
    BENCHMARK_CAPTURE(world, mode, threaded)                                                       \
        ->Unit(benchmark::kMicrosecond)                                                            \
        ->UseRealTime()                                                                            \
        ->Iterations(bench::iterations(600))                                                       \
        ->Repetitions(bench::repetitions(5))                                                       \
        ->ReportAggregatesOnly(true)

MATERIAL_BENCHMARK(fallingSand, step, false);
MATERIAL_BENCHMARK(fallingSand, stepThreaded, true);
MATERIAL_BENCHMARK(sloshingWater, step, false);
MATERIAL_BENCHMARK(sloshingWater, stepThreaded, true);
MATERIAL_BENCHMARK(levelMix, step, false);
MATERIAL_BENCHMARK(levelMix, stepThreaded, true);
MATERIAL_BENCHMARK(largeLevelMix, step, false);
MATERIAL_BENCHMARK(largeLevelMix, stepThreaded, true);

GRAINFIRE_BENCHMARK_MAIN()
