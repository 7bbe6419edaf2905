#include "world/WorldFixture.h"

using namespace world_test;

namespace {

class BusyWorldThreadedTest : public WorldTest {};

// The chunked step on the worker threads, over every material at once: no cell is lost, doubled
// or left inconsistent (and under ThreadSanitizer, no two workers touch the same cell).
TEST_F(BusyWorldThreadedTest, ThreadedStepsKeepEveryCellConsistent)
{
    buildBusyWorld();
    const int sand = countType(grid, ElementType::Sand);
    const int blood = countType(grid, ElementType::Blood);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 400; ++i) {
        stepper.stepThreaded(dt);
        if (i % 20 == 0) {
            expectConsistent(grid);
            ASSERT_FALSE(HasFailure()) << "tick " << i;
        }
    }
    testing::internal::GetCapturedStdout();
    expectConsistent(grid);
    EXPECT_EQ(countType(grid, ElementType::Sand), sand);
    EXPECT_EQ(countType(grid, ElementType::Blood), blood);
    EXPECT_GT(countType(grid, ElementType::Stone), 776) << "lava met water";
    EXPECT_GT(countType(grid, ElementType::Steam), 0);
}

} // namespace
