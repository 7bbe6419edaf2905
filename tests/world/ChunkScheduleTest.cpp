#include <gtest/gtest.h>

#include <vector>

#include "world/ChunkSchedule.h"

namespace {

// One walker alone, the other never coming (a worker that has not woken up): the walk still runs
// every chunk once, each after its neighbours of earlier colours, and the late walker finds
// nothing left. Then the next tick runs every chunk again, its colours in the other order.
TEST(ChunkScheduleTest, OneWalkerRunsEveryChunkOnceInTheTurnOfItsColour)
{
    ChunkSchedule schedule;
    constexpr int rows = 5;
    constexpr int cols = 3;
    for (uint32_t tick = 1; tick <= 2; ++tick) {
        const bool oddFirst = tick == 2;
        schedule.plan(rows, cols, oddFirst, tick);
        std::vector<int> ranAt(rows * cols, -1);
        int runs = 0;
        auto record = [&](ChunkSchedule::Chunk c) {
            ASSERT_EQ(ranAt[c.row * cols + c.col], -1) << "chunk " << c.row << "," << c.col;
            ranAt[c.row * cols + c.col] = runs++;
        };
        schedule.walk(1, 2, record);
        schedule.walk(0, 2, record);
        ASSERT_EQ(runs, rows * cols);

        const int p = oddFirst ? 1 : 0;
        auto turnOf = [p](int r, int c) { return (r % 2 != p ? 2 : 0) + (c % 2 != p ? 1 : 0); };
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                for (int nr = r - 1; nr <= r + 1; ++nr) {
                    for (int nc = c - 1; nc <= c + 1; ++nc) {
                        const bool neighbour = nr >= 0 && nr < rows && nc >= 0 && nc < cols;
                        if (neighbour && turnOf(nr, nc) < turnOf(r, c)) {
                            EXPECT_LT(ranAt[nr * cols + nc], ranAt[r * cols + c])
                                << "tick " << tick << ": " << nr << "," << nc << " before " << r
                                << "," << c;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
