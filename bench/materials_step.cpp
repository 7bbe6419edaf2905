// The cost of the materials' rules: one grid tick (step, and the game's stepThreaded) over
// worlds that keep every material busy, reported as nanoseconds per occupied cell.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <iostream>

#include "bench/BenchSupport.h"
#include "bench/BenchWorlds.h"

namespace {

using namespace bench;

constexpr double dt = 1.0 / 60;

// Steps the world, rebuilding it (outside the measurement) every refreshTicks ticks so that it
// stays busy. Reports the occupied cells per tick and nanoseconds per occupied cell, both of wall
// time and of the CPU time of all threads (the fairer figure on a loaded machine).
void runWorld(benchmark::State& state, int widthPx, int heightPx,
              void (*build)(CellularMatrix&), int refreshTicks, bool threaded)
{
    CellularMatrix matrix;
    WorldStepper stepper(matrix);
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
            stepper.stepThreaded(dt);
        } else {
            stepper.step(dt);
        }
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
