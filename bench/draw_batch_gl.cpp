// The GL backend under load: one frame of 36 000 coloured cell quads (the world drawn as quads),
// which must take a handful of draw calls, and the world texture replaced every frame, which must
// keep its GL texture object. A check that does not hold makes the program exit non-zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/engine/AEEngine.h"
#include "core/engine/WindowSize.h"
#include "core/engine/sdl/GlStats.h"

namespace {

constexpr int columns = 240;
constexpr int rows = 150;
constexpr float cellSize = 6;
// The streaming vertex buffer holds 73 728 vertices: the 216 000 of 36 000 quads in one state fill
// it three times.
constexpr int mostDrawCallsForAllCells = 4;

AEGfxVertexList* unitSquare()
{
    AEGfxMeshStart();
    AEGfxTriAdd(-0.5f, -0.5f, 0x00FFFFFF, 0, 1, 0.5f, -0.5f, 0x00FFFFFF, 1, 1, -0.5f, 0.5f,
                0x00FFFFFF, 0, 0);
    AEGfxTriAdd(0.5f, -0.5f, 0x00FFFFFF, 1, 1, 0.5f, 0.5f, 0x00FFFFFF, 1, 0, -0.5f, 0.5f,
                0x00FFFFFF, 0, 0);
    return AEGfxMeshEnd();
}

// The state calls the renderer makes for one coloured cell, then the draw. The transform is written
// out directly: the renderer's matrix products are its own cost, not the engine's.
void drawCell(AEGfxVertexList* square, int column, int row)
{
    const f32 x = (column + 0.5f) * cellSize - 720;
    const f32 y = 450 - (row + 0.5f) * cellSize;
    const AEMtx33 transform{{{cellSize, 0, x}, {0, cellSize, y}, {0, 0, 1}}};
    AEGfxSetRenderMode(AE_GFX_RM_COLOR);
    AEGfxSetColorToMultiply(0, 0, 0, 1);
    AEGfxSetColorToAdd((column % 7) / 7.0f, (row % 5) / 5.0f, 0.5f, 1);
    AEGfxSetTransparency(1);
    AEGfxSetBlendMode(AE_GFX_BM_NONE);
    AEGfxSetTransform(transform.m);
    AEGfxMeshDraw(square, AE_GFX_MDM_TRIANGLES);
}

void drawAllCells(AEGfxVertexList* square)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            drawCell(square, column, row);
        }
    }
    glFlushBatch();
}

void checkDrawCalls(benchmark::State& state, int mostDrawCalls)
{
    state.counters["draw_calls"] = mostDrawCalls;
    bench::check(state, mostDrawCalls <= mostDrawCallsForAllCells,
                 "36 000 cell quads took " + std::to_string(mostDrawCalls) +
                     " GL draw calls in a frame, more than " +
                     std::to_string(mostDrawCallsForAllCells));
}

// The whole submission of one frame on this thread, the GL driver's share included.
void colouredCellQuads(benchmark::State& state)
{
    AEGfxVertexList* square = unitSquare();
    int mostDrawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AESysFrameStart();
        state.ResumeTiming();
        drawAllCells(square);
        state.PauseTiming();
        mostDrawCalls = std::max(mostDrawCalls, glDrawCallsThisFrame());
        AESysFrameEnd();
        state.ResumeTiming();
    }
    AEGfxMeshFree(square);
    checkDrawCalls(state, mostDrawCalls);
}

// The engine's own part of the same frame in CPU time: the state calls, the CPU transforms and the
// batching, without the time GL takes over the batches (a software rasteriser's vertex work counts
// there).
void colouredCellQuadsBatchingOnly(benchmark::State& state)
{
    AEGfxVertexList* square = unitSquare();
    int mostDrawCalls = 0;
    for (auto _ : state) {
        AESysFrameStart();
        f64 start = glThreadCpuSeconds();
        drawAllCells(square);
        f64 total = glThreadCpuSeconds() - start;
        state.SetIterationTime(total - glSubmitSecondsThisFrame());
        mostDrawCalls = std::max(mostDrawCalls, glDrawCallsThisFrame());
        AESysFrameEnd();
    }
    AEGfxMeshFree(square);
    checkDrawCalls(state, mostDrawCalls);
}

void worldTextureEveryFrame(benchmark::State& state)
{
    AEGfxVertexList* square = unitSquare();
    std::vector<u8> pixels(columns * rows * 4, 0x80);
    AEGfxTexture* texture = AEGfxTextureLoadFromMemory(pixels.data(), columns, rows);
    const u32 firstName = glTextureName(texture);
    bool reused = true;
    AEMtx33 transform;
    AEMtx33Scale(&transform, columns * cellSize, rows * cellSize);
    for (auto _ : state) {
        AESysFrameStart();
        pixels[0] = static_cast<u8>(pixels[0] + 1);
        AEGfxTextureUnload(texture);
        texture = AEGfxTextureLoadFromMemory(pixels.data(), columns, rows);
        reused = reused && glTextureName(texture) == firstName;
        AEGfxSetRenderMode(AE_GFX_RM_TEXTURE);
        AEGfxSetColorToMultiply(1, 1, 1, 1);
        AEGfxSetColorToAdd(0, 0, 0, 0);
        AEGfxTextureSet(texture, 0, 0);
        AEGfxSetTransform(transform.m);
        AEGfxMeshDraw(square, AE_GFX_MDM_TRIANGLES);
        glFlushBatch();
        state.PauseTiming();
        AESysFrameEnd();
        state.ResumeTiming();
    }
    state.counters["texture_name_reused"] = reused ? 1 : 0;
    AEGfxTextureUnload(texture);
    AEGfxMeshFree(square);
    bench::check(state, reused, "the reloaded world texture got a new GL texture object");
}

BENCHMARK(colouredCellQuads)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60))
    ->Repetitions(bench::repetitions(5));
BENCHMARK(colouredCellQuadsBatchingOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60))
    ->Repetitions(bench::repetitions(5))
    ->UseManualTime();
BENCHMARK(worldTextureEveryFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(60))
    ->Repetitions(bench::repetitions(3));

} // namespace

int main(int argc, char** argv)
{
    if (!AESysInit(nullptr, 1, window::width, window::height, 0, 60, false, nullptr)) {
        return bench::noDisplay("draw_batch_gl");
    }
    int status = bench::run(argc, argv);
    AESysExit();
    return status;
}
