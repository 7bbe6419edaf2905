// How long the settings screen takes to appear: its load and first frame through the real engine,
// on the first visit of the run (the music decoded, the fonts made) and on later visits, which
// find both ready. Wall-clock time: decoding and atlas uploads are what the player waits for.
#include <benchmark/benchmark.h>

#include <chrono>

#include "audio/AudioManager.h"
#include "bench/BenchSupport.h"
#include "core/engine/AEEngine.h"
#include "core/engine/WindowSize.h"
#include "core/engine/sdl/GlStats.h"
#include "render/Renderer.h"
#include "scenes/SceneSetting.h"

namespace {

double enterSettings()
{
    auto start = std::chrono::steady_clock::now();
    SceneSetting settings(0);
    settings.load();
    AESysFrameStart();
    settings.draw(1.0 / 60.0);
    glFlushBatch();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    AESysFrameEnd();
    settings.unload();
    return took.count();
}

void visit(benchmark::State& state)
{
    for (auto _ : state) {
        state.SetIterationTime(enterSettings());
    }
}

// Runs first, once: nothing is decoded or made yet.
BENCHMARK(visit)->Name("firstVisit")->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(visit)
    ->Name("laterVisit")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(10))
    ->Repetitions(bench::repetitions(3))
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (!AESysInit(nullptr, 1, window::width, window::height, 0, 60, false, nullptr)) {
        return bench::noDisplay("settings_entry_gl");
    }
    Renderer::instance().init();
    int status = bench::run(argc, argv);
    AudioManager::shutdown();
    Renderer::instance().freeMeshes();
    AESysExit();
    return status;
}
