#include "world/WorldFixture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace world_test;

namespace {

// What a world run leaves: every cell's material and colour, and the next number the calling
// thread would draw (so a run that took draws of the caller's own course would show too).
struct Outcome {
    std::vector<uint32_t> cells;
    uint64_t nextDraw = 0;
    // The fewest regions awake in any tick of the run.
    int fewestAwakeRegions = 0;
    bool operator==(const Outcome& other) const
    {
        return cells == other.cells && nextDraw == other.nextDraw;
    }
};

// The busy world with every material, run from a seed on a grid with the given workers. Each
// run is its own fixture, set up and torn down like a test's.
class BusyWorldRun : public WorldTest {
public:
    explicit BusyWorldRun(unsigned workers) : WorldTest(workers) {}
    void TestBody() override {}

    static Outcome run(unsigned workers, uint64_t seed, bool threaded, int ticks,
                       bool regionsAwake = false)
    {
        BusyWorldRun world(workers);
        world.SetUp();
        world.grid.keepRegionsAwake(regionsAwake);
        Outcome outcome = world.play(seed, threaded, ticks);
        world.TearDown();
        return outcome;
    }

private:
    Outcome play(uint64_t seed, bool threaded, int ticks)
    {
        seedRandom(seed);
        testing::internal::CaptureStdout();
        buildBusyWorld();
        for (int i = 0; i < ticks; ++i) {
            disturb(i);
            if (threaded) {
                stepper.stepThreaded(dt);
            } else {
                stepper.step(dt);
            }
        }
        testing::internal::GetCapturedStdout();
        Outcome outcome;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                const Element* e = grid.getElement(x, y);
                outcome.cells.push_back(e ? static_cast<uint32_t>(e->type) : 0xffu);
                outcome.cells.push_back(cellColour(grid, x, y));
            }
        }
        outcome.nextDraw = randomBits64();
        outcome.fewestAwakeRegions = fewestAwakeRegions;
        grid.clear();
        return outcome;
    }

    // Changes from outside the step, once the sand has settled and its regions sleep: a hole dug
    // under the heap, a charge put into the water basin, sand poured onto the settled heap, and the
    // ledges taken from under pooled water and lava that stood still on them (counting all along).
    void disturb(int tick)
    {
        fewestAwakeRegions = std::min(fewestAwakeRegions, grid.awakeRegions());
        if (tick == 0) {
            for (int x = 150; x < 230; x += 4) {
                stone(x - 1, 100);
                stone(x, 100);
                stone(x + 1, 100);
                if (x % 8 == 2) {
                    water(x, 101, true);
                } else {
                    lava(x, 101, true);
                }
            }
        }
        if (tick == 300) {
            for (int x = 11; x < 20; ++x) {
                clearCell(x, 1);
                clearCell(x, 2);
            }
        }
        if (tick == 350) {
            for (int x = 150; x < 230; x += 10) {
                if (auto* cell = at<Water>(x, 5); cell && cell->type == ElementType::Water) {
                    cell->charge();
                    grid.wake(x, 5);
                }
            }
        }
        if (tick == 400) {
            for (int x = 30; x < 50; ++x) {
                if (!grid.getElement(x, 120)) {
                    sand(x, 120);
                }
            }
        }
        if (tick == 600) {
            for (int x = 150; x < 230; x += 4) {
                clearCell(x - 1, 100);
                clearCell(x + 1, 100);
            }
        }
    }

    int fewestAwakeRegions = 1 << 30;
};

constexpr int ticks = 150;

TEST(ReproducibleWorldTest, TwoRunsFromOneSeedAreTheSameCellForCell)
{
    for (bool threaded : {false, true}) {
        const Outcome first = BusyWorldRun::run(2, 7, threaded, ticks);
        EXPECT_TRUE(first == BusyWorldRun::run(2, 7, threaded, ticks)) << "threaded " << threaded;
        EXPECT_FALSE(first == BusyWorldRun::run(2, 8, threaded, ticks)) << "threaded " << threaded;
        EXPECT_FALSE(first == BusyWorldRun::run(2, 7, threaded, 0)) << "the world stood still";
    }
}

// Which worker runs which chunk changes from run to run and with the number of workers; the
// world must not.
TEST(ReproducibleWorldTest, TheThreadedStepGivesOneWorldForAnyNumberOfWorkers)
{
    const Outcome oneWorker = BusyWorldRun::run(1, 11, true, ticks);
    EXPECT_TRUE(oneWorker == BusyWorldRun::run(3, 11, true, ticks));
    EXPECT_TRUE(oneWorker == BusyWorldRun::run(2, 11, true, ticks));
}

// A region sleeps only where its cells would do nothing: the world runs the same course, cell for
// cell and draw for draw, as with every region awake, while regions do sleep.
TEST(ReproducibleWorldTest, SleepingRegionsRunTheCourseOfAWorldAlwaysAwake)
{
    for (bool threaded : {false, true}) {
        for (int ticks : {320, 700}) {
            const Outcome awake = BusyWorldRun::run(2, 5, threaded, ticks, true);
            const Outcome sleeping = BusyWorldRun::run(2, 5, threaded, ticks, false);
            EXPECT_TRUE(sleeping == awake) << "threaded " << threaded << ", ticks " << ticks;
            EXPECT_LT(sleeping.fewestAwakeRegions, awake.fewestAwakeRegions);
        }
    }
}

} // namespace
