// Who runs which chunk of a threaded tick, and when.
//
// Chunks are coloured like a checkerboard of 2 x 2 squares, and the colours take their turn one
// after the other; which colour goes first alternates from tick to tick. Only neighbouring chunks
// (the eight around a chunk) lie within an element's reach of each other, and neighbours always
// differ in colour, so a chunk need only wait for its neighbours of earlier colours: the tick comes
// out the same as with a pause after every colour, but no thread sits idle while the slowest chunk
// of a colour finishes.
//
// Each thread walks the chunks from its own starting place, so that from tick to tick it keeps to
// the same part of the grid, still in its cache. It claims every chunk nobody has claimed yet and
// first runs the earlier neighbours nobody has claimed either; a neighbour claimed by another
// thread it waits for. A thread that wakes late finds the chunks it would have run done already.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class ChunkSchedule final {
public:
    struct Chunk {
        int row;
        int col;
    };

    // Sets up the tick (counted from 1) of chunkRows x chunkCols chunks. oddFirst starts with the
    // chunks of odd row and column.
    void plan(int chunkRows, int chunkCols, bool oddFirst, uint32_t tick);
    // One thread's share of the tick, walker 0 to walkers - 1: returns when the walk has found
    // every chunk claimed and its own chunks have run. Once every walker has returned, every chunk
    // has run, whichever walkers were there to share the work.
    void walk(int walker, int walkers, const std::function<void(Chunk)>& update);

private:
    int turnOf(int row, int col) const;
    bool claim(int index);
    void run(int index, const std::function<void(Chunk)>& update);
    void waitUntilFinished(int index) const;

    int chunkRows = 0;
    int chunkCols = 0;
    bool oddFirst = false;
    uint32_t tick = 0;
    // Per chunk, row by row: the last tick in which it was claimed, and finished.
    std::vector<std::atomic<uint32_t>> claimedIn;
    std::vector<std::atomic<uint32_t>> finishedIn;
};
