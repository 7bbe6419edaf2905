// A minute of play in each level: 3600 fixed steps and draws of the scene manager under the soak
// tests' seeded random input, each step timed on its own. Run it from the repository root, where
// the levels are. The counters give the median and worst fixed step and draw of the steps played
// in the level itself; worst_any_ms also counts the steps under the pause and death screens, where
// a restart loads the level again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/SceneManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "scenes/LevelLoadouts.h"
#include "scenes/SceneGame.h"
#include "tests/soak/RandomPlayer.h"
#include "world/CellularMatrix.h"

namespace {

constexpr int stepsPerMinute = 3600;
constexpr double dt = 1.0 / 60.0;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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
    std::vector<double> levelDraws;
    double worstAny = 0;
};

bool inLevel()
{
    return dynamic_cast<SceneGame*>(soak::topScene()) != nullptr;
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
        bool playing = inLevel();
        Clock::time_point start = Clock::now();
        SceneManager::instance().fixedUpdate(dt);
        double step = millisecondsSince(start);
        playing = playing && inLevel();
        start = Clock::now();
        SceneManager::instance().draw(dt);
        double draw = millisecondsSince(start);
        player.finishStep();
        if (playing) {
            times.levelSteps.push_back(step);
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
    state.counters["draw_median_ms"] = median(times.levelDraws);
    state.counters["draw_worst_ms"] = worst(times.levelDraws);
    state.counters["worst_any_ms"] = times.worstAny;
    state.counters["level_steps"] = static_cast<double>(times.levelSteps.size());
    state.SetLabel("level " + std::to_string(levelIndex + 1));
}

} // namespace

BENCHMARK(BM_LevelMinute)->DenseRange(0, levelCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
