// How well the threaded step uses the cores: step and stepThreaded on the same world, side by side
// in blocks of ticks (so a busy machine slows both alike), on the 240 x 150 world and the
// sandbox's 612 x 384 and 2048 x 1152 ones. Per world: the median tick of each, the speed-up, the
// single sweep's nanoseconds per occupied cell, and what one frame of the game pays for its tick.
// A frame that steps the single sweep runs it in its update, after the rest in which the machine
// slept while the last frame was shown (first_step_us). The sandbox's threaded worlds run the
// frame's tick in the background once the frame is drawn, while it is shown: first_threaded_us is
// how long that tick takes, frame_wait_us how long the next frame then waits for it. A machine
// that slept comes back slow whatever runs on it first, with its caches cold, so first_speedup
// compares the two first ticks, not the single sweep's run of ticks. Over an empty world the
// threaded tick is the fixed cost of a threaded tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/BenchWorlds.h"
#include "world/BackgroundJob.h"

namespace {

using namespace bench;

constexpr double dt = 1.0 / 60;
constexpr int blockTicks = 20;
// The part of a 60 Hz frame in which it is shown and the next one awaited, and the frame's own work
// on the main thread before its tick: input, the objects, drawing.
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

// What passes in the game between the ticks of two frames: every thread sleeps while the last
// frame is shown; then the main thread does the frame's own work.
void frameRest()
{
    std::this_thread::sleep_for(frameRestTime);
    const auto workDone = std::chrono::steady_clock::now() + objectsTime;
    while (std::chrono::steady_clock::now() < workDone) {
    }
}

struct FrameTimes {
    double tickNs;
    double waitNs;
};

// A frame of the sandbox's threaded world: its tick starts in the background as the frame has been
// drawn, and the next frame waits for it before it steps.
FrameTimes backgroundFrame(BackgroundJob& background, WorldStepper& stepper)
{
    frameRest();
    FrameTimes times{};
    background.start([&] { times.tickNs = timed([&] { stepper.stepThreaded(dt); }); });
    std::this_thread::sleep_for(frameRestTime);
    times.waitNs = timed([&] { background.wait(); });
    return times;
}

// Both grids are built from one seed and rebuilt (outside the measurement) every refreshTicks
// ticks, so that they stay busy and alike. Each iteration is a block of ticks of the single sweep,
// then as many threaded ones, each block after a rest: within a block the workers stay awake, as
// in a run of ticks.
void compare(benchmark::State& state, int cols, int rows, void (*build)(CellularMatrix&),
             int refreshTicks)
{
    CellularMatrix single;
    CellularMatrix threaded;
    WorldStepper singleStepper(single);
    WorldStepper threadedStepper(threaded);
    BackgroundJob background;
    initWorld(single, cols * 6, rows * 6);
    initWorld(threaded, cols * 6, rows * 6);
    std::streambuf* console = std::cout.rdbuf(nullptr); // burning wood prints as it catches
    std::vector<double> stepNs;
    std::vector<double> threadedNs;
    std::vector<double> firstStepNs;
    std::vector<double> backgroundNs;
    std::vector<double> frameWaitNs;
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
        frameRest();
        for (int i = 0; i < blockTicks; ++i) {
            cells += occupiedCells(single);
            const double ns = timed([&] { singleStepper.step(dt); });
            (i == 0 ? firstStepNs : stepNs).push_back(ns);
        }
        // The threaded block's first tick follows a rest as the single sweep's does, and is left
        // out of the run's median as that one is; its last tick is a frame's background tick.
        frameRest();
        for (int i = 0; i < blockTicks - 1; ++i) {
            const double ns = timed([&] { threadedStepper.stepThreaded(dt); });
            if (i > 0) {
                threadedNs.push_back(ns);
            }
        }
        const FrameTimes frame = backgroundFrame(background, threadedStepper);
        backgroundNs.push_back(frame.tickNs);
        frameWaitNs.push_back(frame.waitNs);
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
    state.counters["first_threaded_us"] = median(backgroundNs) / 1e3;
    state.counters["first_speedup"] = median(firstStepNs) / median(backgroundNs);
    state.counters["frame_wait_us"] = median(frameWaitNs) / 1e3;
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
