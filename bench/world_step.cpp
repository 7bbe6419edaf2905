// The cost of one grid tick: visiting a full grid on one thread and on the pool, and the fixed cost
// of a threaded tick (its bands handed out and waited for) over an empty grid.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/BenchWorlds.h"

namespace {

constexpr double dt = 1.0 / 60;

void initWorld(CellularMatrix& matrix, bool fillWithStone)
{
    bench::initWorld(matrix, 1440, 900);
    matrix.clear();
    for (int y = 0; fillWithStone && y < matrix.getRows(); ++y) {
        for (int x = 0; x < matrix.getCols(); ++x) {
            matrix.setElement(x, y, new Stone(x, y, 0, 0));
        }
    }
}

void stepFullGrid(benchmark::State& state)
{
    CellularMatrix matrix;
    WorldStepper stepper(matrix);
    initWorld(matrix, true);
    for (auto _ : state) {
        stepper.step(dt);
    }
}

void stepThreadedFullGrid(benchmark::State& state)
{
    CellularMatrix matrix;
    WorldStepper stepper(matrix);
    initWorld(matrix, true);
    for (auto _ : state) {
        stepper.stepThreaded(dt);
    }
}

void stepThreadedEmptyGrid(benchmark::State& state)
{
    CellularMatrix matrix;
    WorldStepper stepper(matrix);
    initWorld(matrix, false);
    for (auto _ : state) {
        stepper.stepThreaded(dt);
    }
}

} // namespace

BENCHMARK(stepFullGrid)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(stepThreadedFullGrid)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(stepThreadedEmptyGrid)->Unit(benchmark::kMicrosecond)->UseRealTime();

GRAINFIRE_BENCHMARK_MAIN()
