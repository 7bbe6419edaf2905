// A minute of play in each level: 3600 fixed steps and draws of the scene manager under the soak
// tests' seeded random input, each step timed on its own. Run it from the repository root, where
// the levels are. The counters give the median and worst fixed step and draw of the steps played
// in the level itself (step_worst_cpu_ms: the worst step's CPU time); worst_any_ms also counts the
// steps that open or close a screen over the level, where a restart loads the level again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/SceneManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "level/LevelLoadouts.h"
#include "render/Renderer.h"
#include "scenes/SceneGame.h"
#include "tests/soak/RandomPlayer.h"

namespace {

// A minute of play; two seconds in smoke mode.
const int stepsPerMinute = bench::smoke() ? 120 : 3600;
constexpr double dt = 1.0 / 60.0;

// Wall time, and the CPU time of this thread: on a busy machine the wall time of a step also
// holds the time other programs ran, its CPU time only what the step itself cost.
struct Stopwatch {
    Stopwatch() : wall(std::chrono::steady_clock::now()), cpu(threadCpu()) {}

    static double threadCpu()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    double wallMs() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
            .count();
    }
    double cpuMs() const { return threadCpu() - cpu; }

    std::chrono::steady_clock::time_point wall;
    double cpu;
};

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double worst(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

struct MinuteTimes {
    std::vector<double> levelSteps;
    std::vector<double> levelStepsCpu;
    std::vector<double> levelDraws;
    double worstAny = 0;
};

bool inLevel()
{
    return dynamic_cast<SceneGame*>(soak::topScene()) != nullptr;
}

// A step that loads a scene (the pause overlay opening over the level) is no step of play, even
// when the overlay closes again in the same step.
bool playingLevel()
{
    return inLevel() && SceneManager::instance().pendingAdditions() == 0;
}

// The level is loaded by an untimed first step; then each step's fixed update and draw are timed.
MinuteTimes playOneMinute(int levelIndex)
{
    headless::reset();
    Renderer::instance().init();
    soak::RandomPlayer player(1000 + static_cast<unsigned>(levelIndex), '1');
    SceneManager::instance().pushScene(new SceneGame(levelIndex));
    SceneManager::instance().fixedUpdate(dt);
    headless::nextFrame();

    MinuteTimes times;
    for (int i = 0; i < stepsPerMinute; ++i) {
        player.chooseInput();
        headless::clearRecords();
        bool playing = playingLevel();
        Stopwatch stepWatch;
        SceneManager::instance().fixedUpdate(dt);
        double step = stepWatch.wallMs();
        double stepCpu = stepWatch.cpuMs();
        playing = playing && inLevel();
        Stopwatch drawWatch;
        SceneManager::instance().draw(dt);
        double draw = drawWatch.wallMs();
        player.finishStep();
        if (playing) {
            times.levelSteps.push_back(step);
            times.levelStepsCpu.push_back(stepCpu);
            times.levelDraws.push_back(draw);
        }
        times.worstAny = std::max(times.worstAny, step + draw);
    }
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
    return times;
}

void BM_LevelMinute(benchmark::State& state)
{
    int levelIndex = static_cast<int>(state.range(0));
    if (!std::filesystem::exists("Assets/Levels/out-level1.txt")) {
        state.SkipWithError("run from the repository root: Assets/Levels not found");
        return;
    }
    MinuteTimes times;
    std::streambuf* console = std::cout.rdbuf(nullptr);
    for (auto _ : state) {
        times = playOneMinute(levelIndex);
    }
    std::cout.rdbuf(console);
    state.counters["step_median_ms"] = median(times.levelSteps);
    state.counters["step_worst_ms"] = worst(times.levelSteps);
    state.counters["step_worst_cpu_ms"] = worst(times.levelStepsCpu);
    state.counters["draw_median_ms"] = median(times.levelDraws);
    state.counters["draw_worst_ms"] = worst(times.levelDraws);
    state.counters["worst_any_ms"] = times.worstAny;
    state.counters["level_steps"] = static_cast<double>(times.levelSteps.size());
    state.SetLabel("level " + std::to_string(levelIndex + 1));
}

} // namespace

BENCHMARK(BM_LevelMinute)
    ->DenseRange(0, levelCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

GRAINFIRE_BENCHMARK_MAIN()
