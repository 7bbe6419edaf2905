// How well the threaded step uses the cores: step and stepThreaded on the same world, side by side
// in blocks of ticks (so a busy machine slows both alike), on the 240 x 150 world and the
// sandbox's 612 x 384 and 2048 x 1152 ones. Per world: the median tick of each, the speed-up, the
// single sweep's nanoseconds per occupied cell, and the median first tick of a block of each, as a
// frame of the game runs it: after a rest in which the threads slept while the frame was drawn,
// with the worker woken as the frame began (first_speedup: the single sweep's first tick over the
// threaded one's). A machine that slept comes back slow whatever runs on it first, with its caches
// cold, so a frame's tick is compared with the single sweep's tick in the same place, not with the
// single sweep's run of ticks. Over an empty world the threaded tick is the fixed cost of a threaded
// tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/BenchWorlds.h"

namespace {

using namespace bench;

constexpr double dt = 1.0 / 60;
constexpr int blockTicks = 20;
// The rest of a 60 Hz frame after its tick, and the part of a frame's work before its tick.
constexpr auto frameRestTime = std::chrono::milliseconds{12};
constexpr auto objectsTime = std::chrono::microseconds{200};

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <typename Tick> double timed(Tick tick)
{
    const auto start = std::chrono::steady_clock::now();
    tick();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// What passes in the game between the ticks of two frames: the workers fall asleep while the frame
// is drawn and the next one awaited; the next frame wakes them as it begins, then handles input and
// moves the objects before its tick.
void frameRest(WorldStepper& stepper)
{
    std::this_thread::sleep_for(frameRestTime);
    stepper.standBy();
    const auto objectsDone = std::chrono::steady_clock::now() + objectsTime;
    while (std::chrono::steady_clock::now() < objectsDone) {
    }
}

// Both grids are built from one seed and rebuilt (outside the measurement) every refreshTicks
// ticks, so that they stay busy and alike. Each iteration is a block of ticks of the single sweep,
// then as many threaded ones: within a block the workers stay awake, as in a run of ticks.
void compare(benchmark::State& state, int cols, int rows, void (*build)(CellularMatrix&),
             int refreshTicks)
{
    CellularMatrix single;
    CellularMatrix threaded;
    WorldStepper singleStepper(single);
    WorldStepper threadedStepper(threaded);
    initWorld(single, cols * 6, rows * 6);
    initWorld(threaded, cols * 6, rows * 6);
    std::streambuf* console = std::cout.rdbuf(nullptr); // burning wood prints as it catches
    std::vector<double> stepNs;
    std::vector<double> threadedNs;
    std::vector<double> wakingNs;
    std::vector<double> firstStepNs;
    double cells = 0;
    int ticks = 0;
    for (auto _ : state) {
        if (ticks % refreshTicks == 0) {
            state.PauseTiming();
            seedRandom(1);
            build(single);
            seedRandom(1);
            build(threaded);
            state.ResumeTiming();
        }
        frameRest(singleStepper);
        for (int i = 0; i < blockTicks; ++i) {
            cells += occupiedCells(single);
            const double ns = timed([&] { singleStepper.step(dt); });
            (i == 0 ? firstStepNs : stepNs).push_back(ns);
        }
        frameRest(threadedStepper);
        for (int i = 0; i < blockTicks; ++i) {
            const double ns = timed([&] { threadedStepper.stepThreaded(dt); });
            (i == 0 ? wakingNs : threadedNs).push_back(ns);
        }
        ticks += blockTicks;
    }
    std::cout.rdbuf(console);
    const double stepMedian = median(stepNs);
    const double threadedMedian = median(threadedNs);
    state.counters["step_us"] = stepMedian / 1e3;
    state.counters["threaded_us"] = threadedMedian / 1e3;
    state.counters["speedup"] = stepMedian / threadedMedian;
    state.counters["step_ns_per_cell"] = stepMedian / (cells / static_cast<double>(stepNs.size()));
    state.counters["first_step_us"] = median(firstStepNs) / 1e3;
    state.counters["first_threaded_us"] = median(wakingNs) / 1e3;
    state.counters["first_speedup"] = median(firstStepNs) / median(wakingNs);
}

void small(benchmark::State& state, void (*build)(CellularMatrix&))
{
    compare(state, 240, 150, build, 300);
}
void large(benchmark::State& state, void (*build)(CellularMatrix&))
{
    compare(state, 612, 384, build, 300);
}
void giant(benchmark::State& state, void (*build)(CellularMatrix&))
{
    compare(state, 2048, 1152, build, 300);
}

} // namespace

#define SCALING_BENCHMARK(size, world, ticks)                                                      \
    BENCHMARK_CAPTURE(size, world, world)                                                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()                                                                            \
        ->Iterations(bench::iterations(ticks / blockTicks))

SCALING_BENCHMARK(small, buildLevelMix, 600);
SCALING_BENCHMARK(small, buildSloshingWater, 600);
SCALING_BENCHMARK(small, buildEmpty, 600);
SCALING_BENCHMARK(large, buildLevelMix, 300);
SCALING_BENCHMARK(large, buildSloshingWater, 300);
SCALING_BENCHMARK(large, buildEmpty, 300);
SCALING_BENCHMARK(giant, buildGiantSandbox, 300);
SCALING_BENCHMARK(giant, buildGiantIdle, 300);

GRAINFIRE_BENCHMARK_MAIN()
