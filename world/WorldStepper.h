// Runs the ticks of one grid: on the calling thread alone, or in chunks on worker threads. Owns the
// threads, the chunk schedule and the seed each threaded tick draws from.
#pragma once

#include <cstdint>

#include "world/CellularMatrix.h"
#include "world/ChunkSchedule.h"
#include "world/ThreadPool.h"

class WorldStepper final {
public:
    // The threaded step runs on workerCount threads beside the calling one, which takes chunks too.
    explicit WorldStepper(CellularMatrix& grid, unsigned workerCount = defaultWorkerCount());
    // One worker for every core but the caller's; at least one.
    static unsigned defaultWorkerCount();

    // Builds the grid anew (CellularMatrix::init). The seed of the threaded steps is the calling
    // thread's next draw, taken first, so a world built after seedRandom(n) runs the same course
    // every time.
    void init(int widthPx, int heightPx, int cellSize);

    // How far from its own cell an element may read or write during its update on a worker thread.
    // Chunks that are not neighbours are a whole chunk apart, so two workers can never touch the
    // same cell while every chunk is more than twice this reach high and wide.
    static constexpr int workerReach = 8;

    void step(double dt);
    // The same tick on the worker threads, chunk by chunk in the order of a ChunkSchedule. A
    // schedule whose chunks would be too small for the reach runs with fewer, larger chunks
    // instead. Each chunk draws from a generator seeded from the seed, the tick and the chunk, so
    // the result does not depend on which worker ran which chunk, nor on how many workers there
    // are.
    void stepThreaded(double dt, int chunkRows, int chunkCols);
    // The game's threaded step: chunks are bands of rows as wide as the grid, as thin as the reach
    // allows. A band's cells, colours and (mostly) elements lie together in memory, where the short
    // row pieces of narrow chunks cost a third more per cell; a band waits for two neighbours, not
    // eight; and thin bands share out the work evenly where it gathers, as in a pool of water.
    void stepThreaded(double dt) { stepThreaded(dt, threadedBands, 1); }
    // More bands than any grid has rows, which the step cuts down to the thinnest safe ones.
    static constexpr int threadedBands = 1 << 16;

    // Fewer awake regions than this are stepped on the calling thread alone, without waking the
    // workers, in the same chunks and order.
    static constexpr int regionsWorthSharing = 16;

    // Which colour of the chunks the next threaded step runs first: false starts with even chunk
    // rows and columns, true with odd ones; flipped after every tick.
    bool threadedStepParity() const { return grid.ticksRun() % 2 == 1; }

private:
    CellularMatrix& grid;
    uint64_t seed = 0;
    ChunkSchedule schedule;
    ThreadPool pool;
};

// How many chunks of a threaded step fit along `cells` rows or columns: as many as wanted, but
// never so many that a chunk is no more than twice the worker reach; at least one.
int safeChunkCount(int cells, int wanted);
