#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/CellularMatrix.h"
#include "world/Neighbourhood.h"
#include "world/StaticSolids.h"
#include "world/ThreadPool.h"
#include "world/WorldStepper.h"

namespace {

constexpr double dt = 1.0 / 60;

using Clock = std::chrono::steady_clock;

// Thousands of ticks take well under a second, a few under ThreadSanitizer: a generous limit that a
// stalled tick still exceeds.
constexpr double ticksLimitSeconds = 30;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts how often the grid calls its update.
class VisitCounter : public Element {
public:
    void update(Neighbourhood&, double) override { ++visits; }
    int visits = 0;
};

// Sits in the first or the last cell a chunk visits and writes to a shared journal when the chunk
// starts or ends. A start takes a while, so that the threads work side by side.
struct ChunkEvent {
    int chunk;
    bool end;
    bool operator<(const ChunkEvent& o) const
    {
        return chunk != o.chunk ? chunk < o.chunk : end < o.end;
    }
};
class ChunkLogger : public Element {
public:
    ChunkLogger(ChunkEvent event, std::vector<ChunkEvent>& journal, std::mutex& mutex)
        : event(event), journal(journal), mutex(mutex)
    {
    }
    void update(Neighbourhood&, double) override
    {
        if (!event.end) {
            std::this_thread::sleep_for(std::chrono::microseconds(slow ? 20000 : 500));
        }
        std::lock_guard<std::mutex> lock(mutex);
        journal.push_back(event);
    }
    ChunkEvent event;
    bool slow = false;
    std::vector<ChunkEvent>& journal;
    std::mutex& mutex;
};

// Climbs one cell a tick, guarded like every moving material.
class Climber : public Element {
public:
    void update(Neighbourhood& cells, double) override
    {
        if (!cells.takeTurn(x, y)) {
            return;
        }
        if (cells.inBounds(x, y + 1) && !cells.getElement(x, y + 1)) {
            cells.moveElement(this, x, y + 1);
        }
    }
};

// Steps to one of its eight neighbours each tick, swapping with other wanderers and keeping off
// stone; the direction turns with every action so the whole grid churns across chunk borders.
class Wanderer : public Element {
public:
    explicit Wanderer(int turn) : turn(turn) {}
    void update(Neighbourhood& cells, double) override
    {
        if (!cells.takeTurn(x, y)) {
            return;
        }
        ++actions;
        static constexpr int dx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
        static constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        int d = turn++ % 8;
        Element* target = cells.getElement(x + dx[d], y + dy[d]);
        if (!target || target->type == ElementType::None) {
            cells.moveElement(this, x + dx[d], y + dy[d]);
        }
    }
    int turn;
    int actions = 0;
};

class ThreadedStepTest : public ::testing::Test {
protected:
    void SetUp() override { Renderer::instance().init(); }

    void initQuietly(int widthPx, int heightPx)
    {
        testing::internal::CaptureStdout();
        stepper.init(widthPx, heightPx, 6);
        testing::internal::GetCapturedStdout();
    }

    CellularMatrix matrix;
    WorldStepper stepper{matrix};
};

TEST_F(ThreadedStepTest, EveryCellIsVisitedOncePerTick)
{
    // The standard grid, the sandbox's large one, one whose size the chunk count does not divide,
    // and one smaller than the chunk count; in squares and in the game's bands.
    const std::vector<std::pair<int, int>> sizes{{240, 150}, {612, 384}, {61, 37}, {5, 3}};
    const std::vector<std::pair<int, int>> layouts{{8, 8}, {WorldStepper::threadedBands, 1}};
    for (auto [cols, rows] : sizes) {
        for (auto [chunkRows, chunkCols] : layouts) {
            initQuietly(cols * 6, rows * 6);
            matrix.clear();
            std::vector<VisitCounter*> counters;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < cols; ++x) {
                    counters.push_back(new VisitCounter);
                    matrix.placeElement(x, y, counters.back());
                }
            }
            const std::string where = std::to_string(cols) + "x" + std::to_string(rows) + " in " +
                                      std::to_string(chunkRows) + "x" + std::to_string(chunkCols);
            stepper.stepThreaded(dt, chunkRows, chunkCols);
            for (VisitCounter* c : counters) {
                ASSERT_EQ(c->visits, 1) << where;
            }
            stepper.step(dt);
            for (VisitCounter* c : counters) {
                ASSERT_EQ(c->visits, 2) << where;
            }
            matrix.clear();
        }
    }
}

// Neighbouring chunks reach into each other, so of two neighbours the one of the earlier colour
// must always have finished before the other starts; which colour is first alternates from tick to
// tick. The worker starts its walk halfway through the chunks, and that first chunk of its walk is
// slow: the caller, walking up from the first chunk, reaches it while it still runs.
TEST_F(ThreadedStepTest, NeighbouringChunksRunInTheTurnOfTheirColours)
{
    struct Layout {
        int widthPx, heightPx, chunkRows, chunkCols;
    };
    for (Layout layout : {Layout{1440, 900, 8, 8}, Layout{3672, 2304, 16, 1}}) {
        initQuietly(layout.widthPx, layout.heightPx);
        matrix.clear();
        const int chunkWidth = matrix.getCols() / layout.chunkCols;
        const int chunkHeight = matrix.getRows() / layout.chunkRows;
        std::vector<ChunkEvent> journal;
        std::mutex mutex;
        std::map<int, ChunkLogger*> starts;
        for (int r = 0; r < layout.chunkRows; ++r) {
            for (int c = 0; c < layout.chunkCols; ++c) {
                const int chunk = r * layout.chunkCols + c;
                starts[chunk] = new ChunkLogger({chunk, false}, journal, mutex);
                matrix.placeElement(c * chunkWidth, r * chunkHeight, starts[chunk]);
                const int right =
                    c == layout.chunkCols - 1 ? matrix.getCols() : (c + 1) * chunkWidth;
                const int top =
                    r == layout.chunkRows - 1 ? matrix.getRows() : (r + 1) * chunkHeight;
                matrix.placeElement(right - 1, top - 1,
                                    new ChunkLogger({chunk, true}, journal, mutex));
            }
        }
        starts[layout.chunkRows * layout.chunkCols / 2]->slow = true;
        for (int tick = 0; tick < 6; ++tick) {
            const bool parity = stepper.threadedStepParity();
            // First the chunks whose row and column parity equal the step parity, last those whose
            // row and column parity both differ from it.
            const int p = parity ? 1 : 0;
            auto turnOf = [p](int r, int c) { return (r % 2 != p ? 2 : 0) + (c % 2 != p ? 1 : 0); };
            journal.clear();
            stepper.stepThreaded(dt, layout.chunkRows, layout.chunkCols);
            EXPECT_NE(stepper.threadedStepParity(), parity);
            std::map<ChunkEvent, size_t> position;
            for (size_t i = 0; i < journal.size(); ++i) {
                position[journal[i]] = i;
            }
            ASSERT_EQ(position.size(), 2 * starts.size()) << "every chunk once";
            for (const auto& [chunk, logger] : starts) {
                const int r = chunk / layout.chunkCols;
                const int c = chunk % layout.chunkCols;
                for (int nr = std::max(r - 1, 0); nr <= std::min(r + 1, layout.chunkRows - 1);
                     ++nr) {
                    for (int nc = std::max(c - 1, 0); nc <= std::min(c + 1, layout.chunkCols - 1);
                         ++nc) {
                        if (turnOf(nr, nc) < turnOf(r, c)) {
                            const int neighbour = nr * layout.chunkCols + nc;
                            const size_t neighbourEnds = position[ChunkEvent{neighbour, true}];
                            const size_t chunkStarts = position[ChunkEvent{chunk, false}];
                            ASSERT_LT(neighbourEnds, chunkStarts)
                                << "tick " << tick << ": chunk " << nr << "," << nc
                                << " must end before " << r << "," << c << " starts";
                        }
                    }
                }
            }
        }
        matrix.clear(); // the next layout's init takes a fresh grid
    }
}

TEST_F(ThreadedStepTest, AnElementMovingIntoALaterChunkActsOnlyOnce)
{
    initQuietly(1440, 900);
    // The top row of a chunk of the first colour; the cell above belongs to a chunk of the third.
    int p = stepper.threadedStepParity() ? 1 : 0;
    int startY = p * 18 + 17;
    auto* climber = new Climber;
    matrix.setElement(p * 30 + 5, startY, climber);

    stepper.stepThreaded(dt, 8, 8);
    EXPECT_EQ(climber->y, startY + 1);
    stepper.step(dt);
    EXPECT_EQ(climber->y, startY + 2);
}

TEST_F(ThreadedStepTest, ABusyWorldStaysConsistentThroughManyTicks)
{
    initQuietly(1440, 900);
    int wanderers = 0;
    int stones = 776;
    for (int y = 1; y < 149; ++y) {
        for (int x = 1; x < 239; ++x) {
            int n = y * 240 + x;
            if (n % 7 == 0) {
                matrix.setElement(x, y, new Stone(x, y, 0, n % 4));
                ++stones;
            } else if (n % 3 != 0) {
                matrix.setElement(x, y, new Wanderer(n));
                ++wanderers;
            }
        }
    }

    const int ticks = 120;
    for (int tick = 0; tick < ticks; ++tick) {
        stepper.stepThreaded(dt, 8, 8);
    }

    std::set<Element*> seen;
    int wanderersFound = 0;
    int stonesFound = 0;
    long actions = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 240; ++x) {
            Element* e = matrix.getElement(x, y);
            if (!e) {
                ASSERT_EQ(cellColour(matrix, x, y), 0u);
                continue;
            }
            ASSERT_TRUE(seen.insert(e).second) << "element in two cells";
            ASSERT_EQ(e->x, x);
            ASSERT_EQ(e->y, y);
            ASSERT_EQ(cellColour(matrix, x, y), Renderer::instance().paletteColour(e->colourIndex));
            if (auto* w = dynamic_cast<Wanderer*>(e)) {
                ++wanderersFound;
                ASSERT_LE(w->actions, ticks);
                actions += w->actions;
            } else {
                ++stonesFound;
            }
        }
    }
    EXPECT_EQ(wanderersFound, wanderers);
    EXPECT_EQ(stonesFound, stones);
    EXPECT_GT(actions, static_cast<long>(wanderers) * ticks / 2);
}

// Thousands of batches in a row, as the threaded step runs them: each call runs once, on a worker
// or on the caller, and a batch returns only when all its calls have finished.
TEST(ThreadPoolTest, RunEachRunsEveryCallOnceBeforeItReturns)
{
    const std::thread::id caller = std::this_thread::get_id();
    ThreadPool pool(2);
    std::vector<std::atomic<int>> runs(16);
    std::atomic<int> callerRuns{0};
    for (int batch = 0; batch < 3000; ++batch) {
        const int count = batch % 16 + 1;
        pool.runEach(count, [&](int call) {
            runs[static_cast<size_t>(call)].fetch_add(1);
            callerRuns += std::this_thread::get_id() == caller ? 1 : 0;
        });
        for (int call = 0; call < 16; ++call) {
            ASSERT_EQ(runs[static_cast<size_t>(call)].exchange(0), call < count ? 1 : 0)
                << "batch " << batch << ", call " << call;
        }
    }
    EXPECT_GT(callerRuns.load(), 0);
}

TEST(ThreadPoolTest, WithoutWorkersTheCallerRunsEveryCall)
{
    const std::thread::id caller = std::this_thread::get_id();
    ThreadPool pool(0);
    EXPECT_EQ(pool.workerCount(), 0u);
    std::vector<int> calls;
    pool.runEach(5, [&calls, caller](int call) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        calls.push_back(call);
    });
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A small grid, so a tick is little more than handing out its chunks: a thousand ticks are a
// thousand batches of the pool.
// Then both matrices go, one whose workers have never run a task and one whose workers sleep after
// thousands of them; each wakes and ends its workers.
TEST_F(ThreadedStepTest, ThousandsOfThreadedTicksFinishAndTheWorkersEnd)
{
    CellularMatrix grid;
    auto stepped = std::make_unique<WorldStepper>(grid);
    testing::internal::CaptureStdout();
    stepped->init(32 * 6, 24 * 6, 6);
    testing::internal::GetCapturedStdout();
    auto* climber = new Climber;
    grid.setElement(5, 1, climber);

    constexpr int ticks = 1000;
    int finished = 0;
    Clock::time_point start = Clock::now();
    while (finished < ticks && secondsSince(start) < ticksLimitSeconds) {
        stepped->stepThreaded(dt);
        ++finished;
    }
    double seconds = secondsSince(start);
    EXPECT_EQ(finished, ticks) << "a tick stalled";
    EXPECT_LT(seconds, ticksLimitSeconds) << finished << " ticks took " << seconds << " s";
    EXPECT_EQ(climber->y, 22) << "the climber rose to the cell under the top border";

    start = Clock::now();
    CellularMatrix idleGrid;
    delete new WorldStepper(idleGrid);
    stepped.reset();
    EXPECT_LT(secondsSince(start), 5.0) << "ending the sleeping workers took long";
}

} // namespace

// Every update counts one touch on each cell a full worker reach away, left, right, up and down: as
// far as any material may go on a worker thread.
class ReachingTally : public Element {
public:
    void update(Neighbourhood& cells, double) override
    {
        constexpr int reach = WorldStepper::workerReach;
        for (auto [dx, dy] : {std::pair{reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
            if (auto* other = static_cast<ReachingTally*>(cells.getElement(x + dx, y + dy))) {
                ++other->touches;
            }
        }
    }
    int touches = 0;
};

TEST(ChunkScheduleTest, ChunksStayMoreThanTwiceTheWorkerReach)
{
    struct Case {
        int cells, wanted, expected;
    };
    const Case cases[] = {{150, 8, 8},   {240, 8, 8}, {150, 30, 8},
                          {240, 30, 14}, {3, 8, 1},   {40, 0, 1}};
    for (const Case& c : cases) {
        const int count = safeChunkCount(c.cells, c.wanted);
        EXPECT_EQ(count, c.expected) << c.cells << " cells, " << c.wanted << " wanted";
        if (c.cells > 2 * WorldStepper::workerReach) {
            EXPECT_GT(c.cells / count, 2 * WorldStepper::workerReach) << c.cells;
        }
    }
}

TEST_F(ThreadedStepTest, AScheduleTooFineForTheReachNeverLetsTwoWorkersShareACell)
{
    // 30 x 30 chunks of the standard grid are 5 rows high: without coarsening, two workers on chunks
    // that are not neighbours would write the same cells (the thread sanitizer build reports it)
    // and lose counts.
    initQuietly(1440, 900);
    matrix.clear();
    const int rows = matrix.getRows();
    const int cols = matrix.getCols();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            matrix.placeElement(x, y, new ReachingTally);
            matrix.getElement(x, y)->x = x;
            matrix.getElement(x, y)->y = y;
        }
    }
    for (int tick = 0; tick < 20; ++tick) {
        stepper.stepThreaded(dt, 30, 30);
    }
    constexpr int reach = WorldStepper::workerReach;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            int sources = (x >= reach) + (x + reach < cols) + (y >= reach) + (y + reach < rows);
            ASSERT_EQ(static_cast<ReachingTally*>(matrix.getElement(x, y))->touches, 20 * sources)
                << x << ", " << y;
        }
    }
}
