// What recording an attempt costs a step, side by side with the step itself: the game scene
// stepping a level (recording, as it always does), and the recording's own work for one step on
// the same level (the step's actions kept, and at every checkpoint the world's hash). Run it from
// the repository root, where the levels are; compare the medians of the two for a level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>

#include "bench/BenchSupport.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "replay/ReplayTape.h"
#include "scenes/SceneGame.h"

namespace {

constexpr double dt = 1.0 / 60.0;
// A fresh level before its enemies reach the hero, who stands still.
constexpr int stepsPerLevel = 300;

SceneGame* startLevel(int levelIndex)
{
    headless::reset();
    Renderer::instance().init();
    seedRandom(1);
    SceneManager::instance().pushScene(new SceneGame(levelIndex));
    SceneManager::instance().fixedUpdate(dt);
    return dynamic_cast<SceneGame*>(SceneManager::instance().scenes().back());
}

void finishLevel()
{
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
}

bool levelsFound(benchmark::State& state)
{
    if (!std::filesystem::exists("Assets/Levels/out-level1.txt")) {
        state.SkipWithError("run from the repository root: Assets/Levels not found");
        return false;
    }
    return true;
}

void BM_LevelStep(benchmark::State& state)
{
    if (!levelsFound(state)) {
        return;
    }
    const int levelIndex = static_cast<int>(state.range(0));
    std::streambuf* console = std::cout.rdbuf(nullptr);
    startLevel(levelIndex);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % stepsPerLevel == 0) {
            state.PauseTiming();
            finishLevel();
            startLevel(levelIndex);
            state.ResumeTiming();
        }
        SceneManager::instance().fixedUpdate(dt);
    }
    finishLevel();
    std::cout.rdbuf(console);
    state.SetLabel("level " + std::to_string(levelIndex + 1));
}

void BM_RecordingOfAStep(benchmark::State& state)
{
    if (!levelsFound(state)) {
        return;
    }
    const int levelIndex = static_cast<int>(state.range(0));
    std::streambuf* console = std::cout.rdbuf(nullptr);
    SceneGame* game = startLevel(levelIndex);
    ReplayTape tape{ReplayHeader{}};
    PlayerActions actions;
    actions.runRight = true;
    actions.aim = {700, 300};
    for (auto _ : state) {
        actions.fireLeft = !actions.fireLeft;
        benchmark::DoNotOptimize(tape.take(actions));
        if (tape.checkpointDue()) {
            tape.checkpoint(game->worldHash());
        }
    }
    finishLevel();
    std::cout.rdbuf(console);
    state.SetLabel("level " + std::to_string(levelIndex + 1));
}

} // namespace

// Ten minutes of steps of either kind, five times over.
BENCHMARK(BM_LevelStep)
    ->Arg(0)
    ->Arg(3)
    ->Iterations(bench::iterations(3000))
    ->Repetitions(bench::repetitions(5))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordingOfAStep)
    ->Arg(0)
    ->Arg(3)
    ->Iterations(bench::iterations(36000))
    ->Repetitions(bench::repetitions(5))
    ->Unit(benchmark::kMicrosecond);

GRAINFIRE_BENCHMARK_MAIN()
