// One sandbox frame through the real drawing path with every cell of the world occupied: the quad
// view (36 000 cell quads through the renderer and the GL batching) against the texture view.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/engine/AEEngine.h"
#include "core/engine/sdl/GlStats.h"
#include "render/Renderer.h"
#include "scenes/SceneSandbox.h"
#include "world/Sand.h"

namespace {

// Fills the world with sand painted the way the brush paints it (mesh index 7).
void fillWorld(CellularMatrix& grid)
{
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            delete grid.getElement(x, y);
            grid.placeElement(x, y, new Sand(x, y, 7, 14 + (x + y) % 5));
        }
    }
}

// CPU time of the game and the engine for one frame, without the GL driver's own share.
void sandboxFrame(benchmark::State& state, bool quadView)
{
    SceneSandbox sandbox;
    sandbox.load();
    fillWorld(sandbox.getGrid());
    sandbox.setQuadView(quadView);
    for (auto _ : state) {
        AESysFrameStart();
        f64 start = glThreadCpuSeconds();
        sandbox.draw(1.0 / 60.0);
        glFlushBatch();
        f64 total = glThreadCpuSeconds() - start;
        state.SetIterationTime(total - glSubmitSecondsThisFrame());
        state.counters["draw_calls"] = glDrawCallsThisFrame();
        AESysFrameEnd();
    }
    sandbox.unload();
}

void quadView(benchmark::State& state)
{
    sandboxFrame(state, true);
}

void textureView(benchmark::State& state)
{
    sandboxFrame(state, false);
}

BENCHMARK(quadView)->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->UseManualTime();
BENCHMARK(textureView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (!AESysInit(nullptr, 1, 1440, 900, 0, 60, false, nullptr)) {
        std::printf("sandbox_frame_gl: no display, skipped\n");
        return 0;
    }
    Renderer::instance().init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Renderer::instance().freeMeshes();
    AESysExit();
    return 0;
}
