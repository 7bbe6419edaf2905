#include "world/WorldFixture.h"

#include <cstdint>
#include <vector>

using namespace world_test;

namespace {

// What a world run leaves: every cell's material and colour, and the next number the calling
// thread would draw (so a run that took draws of the caller's own course would show too).
struct Outcome {
    std::vector<uint32_t> cells;
    uint64_t nextDraw = 0;
    bool operator==(const Outcome&) const = default;
};

// The busy world with every material, run from a seed on a grid with the given workers. Each
// run is its own fixture, set up and torn down like a test's.
class BusyWorldRun : public WorldTest {
public:
    explicit BusyWorldRun(unsigned workers) : WorldTest(workers) {}
    void TestBody() override {}

    static Outcome run(unsigned workers, uint64_t seed, bool threaded, int ticks)
    {
        BusyWorldRun world(workers);
        world.SetUp();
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
        grid.clear();
        return outcome;
    }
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

} // namespace
