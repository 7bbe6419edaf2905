#include "world/ChunkSchedule.h"

#include <thread>

void ChunkSchedule::plan(int rows, int cols, bool odd, uint32_t tickNumber)
{
    if (rows != chunkRows || cols != chunkCols) {
        chunkRows = rows;
        chunkCols = cols;
        claimedIn = std::vector<std::atomic<uint32_t>>(static_cast<size_t>(rows * cols));
        finishedIn = std::vector<std::atomic<uint32_t>>(static_cast<size_t>(rows * cols));
    }
    oddFirst = odd;
    tick = tickNumber;
}

void ChunkSchedule::walk(int walker, int walkers, const std::function<void(Chunk)>& update)
{
    const int count = chunkRows * chunkCols;
    const int start = walker * count / walkers;
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        if (claim(index)) {
            run(index, update);
        }
    }
}

// The first colour is the chunks whose row and column have the starting parity; then those that
// differ in the column, then in the row, then in both.
int ChunkSchedule::turnOf(int row, int col) const
{
    const int first = oddFirst ? 1 : 0;
    return ((row % 2 != first) ? 2 : 0) + ((col % 2 != first) ? 1 : 0);
}

bool ChunkSchedule::claim(int index)
{
    uint32_t last = claimedIn[static_cast<size_t>(index)].load(std::memory_order_relaxed);
    return last != tick && claimedIn[static_cast<size_t>(index)].compare_exchange_strong(
                               last, tick, std::memory_order_relaxed);
}

// A running chunk only ever waits for chunks of earlier colours, which wait for still earlier
// ones or none: every claimed chunk finishes.
void ChunkSchedule::run(int index, const std::function<void(Chunk)>& update)
{
    const Chunk chunk{index / chunkCols, index % chunkCols};
    const int turn = turnOf(chunk.row, chunk.col);
    for (int row = chunk.row - 1; row <= chunk.row + 1; ++row) {
        for (int col = chunk.col - 1; col <= chunk.col + 1; ++col) {
            const bool inGrid = row >= 0 && row < chunkRows && col >= 0 && col < chunkCols;
            if (!inGrid || turnOf(row, col) >= turn) {
                continue;
            }
            const int neighbour = row * chunkCols + col;
            if (claim(neighbour)) {
                run(neighbour, update);
            } else {
                waitUntilFinished(neighbour);
            }
        }
    }
    update(chunk);
    finishedIn[static_cast<size_t>(index)].store(tick, std::memory_order_release);
}

void ChunkSchedule::waitUntilFinished(int index) const
{
    while (finishedIn[static_cast<size_t>(index)].load(std::memory_order_acquire) != tick) {
        std::this_thread::yield();
    }
}
