#include "world/WorldFixture.h"

#include "world/CellParticleSystem.h"

using namespace world_test;

namespace {

class BusyWorldTest : public WorldTest {};

// A long run of the whole mix: cells stay where the grid says they are and show their own colour,
// sand and blood are never lost, and cell particles keep landing into the churn.
TEST_F(BusyWorldTest, ALongRunKeepsEveryCellConsistent)
{
    buildBusyWorld();
    CellParticleSystem particles;
    const int sand = countType(grid, ElementType::Sand);
    const int blood = countType(grid, ElementType::Blood);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3000; ++i) {
        if (i % 50 == 0) {
            particles.sprayLava(grid, {900.0f, 600.0f}, {-200.0f, 100.0f});
        }
        particles.update(grid, dt);
        stepper.step(dt);
        if (i % 25 == 0) {
            expectConsistent(grid);
            ASSERT_FALSE(HasFailure()) << "tick " << i;
        }
    }
    testing::internal::GetCapturedStdout();
    expectConsistent(grid);
    EXPECT_EQ(countType(grid, ElementType::Sand), sand);
    EXPECT_EQ(countType(grid, ElementType::Blood), blood);
    EXPECT_GT(countType(grid, ElementType::Stone), 776) << "lava met water";
    const uint32_t nextTick = grid.currentTick();
    EXPECT_EQ(countCells(grid, [&](const Element& e) { return grid.hasActedIn(e.x, e.y, nextTick); }),
              0);
}

} // namespace
