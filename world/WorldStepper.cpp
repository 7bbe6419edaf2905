/*
 * Steps a grid either whole on the calling thread or in chunks handed out by a schedule to one or
 * more walkers. Each chunk of a threaded tick is seeded from the world seed, the tick count and
 * the chunk's position. Both kinds of step end with endTick.
 */
#include "world/WorldStepper.h"

#include <algorithm>
#include <thread>

#include "core/Random.h"
#include "world/Neighbourhood.h"

int safeChunkCount(int cells, int wanted)
{
    // A chunk needs at least 2 * 8 + 1 = 17 cells, so 150 rows allow at most 150 / 17 = 8 chunks.
    return std::max(1, std::min(wanted, cells / (2 * WorldStepper::workerReach + 1)));
}

unsigned WorldStepper::defaultWorkerCount()
{
    // With 8 hardware threads this gives 7 workers; a reported count of 0 or 1 is raised to 2,
    // giving one worker.
    return std::max(std::thread::hardware_concurrency(), 2u) - 1;
}

WorldStepper::WorldStepper(CellularMatrix& grid, unsigned workerCount)
    : grid(grid), pool(workerCount)
{
}

void WorldStepper::init(int widthPx, int heightPx, int cellSize)
{
    seed = randomBits64();
    schedule = ChunkSchedule(); // its stamps count the ticks of the old world
    grid.init(widthPx, heightPx, cellSize);
}

void WorldStepper::step(double dt)
{
    // The unthreaded step is a single chunk covering the whole grid with unlimited reach.
    grid.updateChunk(dt, 0, 0, 1, 1, Neighbourhood::unlimitedReach);
    grid.endTick();
}

void WorldStepper::stepThreaded(double dt, int chunkRows, int chunkCols)
{
    chunkRows = safeChunkCount(grid.getRows(), chunkRows);
    chunkCols = safeChunkCount(grid.getCols(), chunkCols);
    schedule.plan(chunkRows, chunkCols, threadedStepParity(), grid.currentTick());
    const uint64_t tickSeed = combineSeeds(seed, grid.ticksRun(), 0);
    const int walkers =
        grid.awakeRegions() < regionsWorthSharing ? 1 : static_cast<int>(pool.workerCount()) + 1;
    const auto update = [&](ChunkSchedule::Chunk chunk) {
        const ScopedRandomSeed chunkSeed(combineSeeds(tickSeed, static_cast<uint64_t>(chunk.row),
                                                      static_cast<uint64_t>(chunk.col)));
        grid.updateChunk(dt, chunk.row, chunk.col, chunkRows, chunkCols, workerReach);
    };
    if (walkers == 1) {
        schedule.walk(0, 1, update);
    } else {
        // runEach returns only after every walker is finished, so the references the lambdas
        // capture stay valid until endTick.
        pool.runEach(walkers, [&](int walker) { schedule.walk(walker, walkers, update); });
    }
    grid.endTick();
}
