// One sandbox frame through the real drawing path with every cell of the world occupied: the quad
// view (36 000 cell quads through the renderer and the GL batching) against the texture view. Each
// view must take a handful of GL draw calls; if not, the program exits non-zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/BenchSupport.h"
#include "core/engine/AEEngine.h"
#include "core/engine/WindowSize.h"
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
void sandboxFrame(benchmark::State& state, bool quadView, int mostDrawCallsAllowed)
{
    SceneSandbox sandbox;
    sandbox.load();
    fillWorld(sandbox.getGrid());
    sandbox.setQuadView(quadView);
    int mostDrawCalls = 0;
    for (auto _ : state) {
        AESysFrameStart();
        f64 start = glThreadCpuSeconds();
        sandbox.draw(1.0 / 60.0);
        glFlushBatch();
        f64 total = glThreadCpuSeconds() - start;
        state.SetIterationTime(total - glSubmitSecondsThisFrame());
        mostDrawCalls = std::max(mostDrawCalls, glDrawCallsThisFrame());
        AESysFrameEnd();
    }
    sandbox.unload();
    state.counters["draw_calls"] = mostDrawCalls;
    bench::check(state, mostDrawCalls <= mostDrawCallsAllowed,
                 std::string(quadView ? "quad" : "texture") + " view took " +
                     std::to_string(mostDrawCalls) + " GL draw calls in a frame, more than " +
                     std::to_string(mostDrawCallsAllowed));
}

// The cells fill the streaming vertex buffer three times; the palette and its labels add a few.
void quadView(benchmark::State& state)
{
    sandboxFrame(state, true, 6);
}

// The world texture in one draw; the palette and its labels add a few.
void textureView(benchmark::State& state)
{
    sandboxFrame(state, false, 4);
}

BENCHMARK(quadView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60))
    ->Repetitions(bench::repetitions(5))
    ->UseManualTime();
BENCHMARK(textureView)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60))
    ->Repetitions(bench::repetitions(5))
    ->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (!AESysInit(nullptr, 1, window::width, window::height, 0, 60, false, nullptr)) {
        return bench::noDisplay("sandbox_frame_gl");
    }
    Renderer::instance().init();
    int status = bench::run(argc, argv);
    Renderer::instance().freeMeshes();
    AESysExit();
    return status;
}
