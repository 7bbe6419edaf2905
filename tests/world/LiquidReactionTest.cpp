#include "world/WorldFixture.h"


using namespace world_test;

namespace {

class LiquidReactionTest : public WorldTest {
protected:
    // A shaft one cell wide at x = 10 between stone walls from row 1 to row `wallTop`.
    void makeShaft(int rows, int wallTop)
    {
        makeWorld(20, rows);
        for (int y = 1; y <= wallTop; ++y) {
            stone(9, y);
            stone(11, y);
        }
    }

    void expectStone(int x, int y)
    {
        ASSERT_TRUE(holds(x, y, ElementType::Stone)) << "(" << x << ", " << y << ")";
        EXPECT_GE(at(x, y)->colourIndex, 0);
        EXPECT_LE(at(x, y)->colourIndex, 4);
        EXPECT_EQ(at(x, y)->meshIndex, 0);
    }

    // Runs one update of `cell` with the worker reach, as the threaded step does.
    void updateOnWorker(Element* cell) { update(cell, WorldStepper::workerReach); }
};

TEST_F(LiquidReactionTest, CellularLavaOnWaterMakesTwoStonesAndNoSteam)
{
    makeShaft(20, 10);
    water(10, 1);
    lava(10, 2);
    tick();
    expectStone(10, 1);
    expectStone(10, 2);
    EXPECT_EQ(countType(grid, ElementType::Steam), 0);
    expectConsistent(grid);
}

TEST_F(LiquidReactionTest, CellularLavaBesideWaterTurnsBothToStone)
{
    makeWorld(8, 4);
    stone(1, 1);
    stone(4, 1);
    stone(5, 1);
    stone(6, 1);
    water(2, 1);
    lava(3, 1);
    tick(50);
    expectStone(2, 1);
    expectStone(3, 1);
    EXPECT_EQ(countType(grid, ElementType::Steam), 0);
}

TEST_F(LiquidReactionTest, PooledLavaOnWaterMakesOneSteamAboveBoth)
{
    makeShaft(20, 10);
    water(10, 1, true);
    Lava* l = lava(10, 2, true);
    update(l);
    expectStone(10, 1);
    expectStone(10, 2);
    EXPECT_EQ(countType(grid, ElementType::Steam), 1);
    ASSERT_TRUE(holds(10, 3, ElementType::Steam));
    EXPECT_EQ(at(10, 3)->colourIndex, Steam::newColour);
    expectConsistent(grid);
}

TEST_F(LiquidReactionTest, PooledWaterMeetingLavaSidewaysMakesSteamAboveEach)
{
    makeWorld(10, 10);
    stone(2, 1);
    stone(5, 1);
    stone(3, 2); // the steam of the water's column goes above this one
    Water* w = water(3, 1, true);
    w->level = 1;
    lava(4, 1, true);
    update(w);
    expectStone(3, 1);
    expectStone(4, 1);
    EXPECT_TRUE(holds(3, 3, ElementType::Steam));
    EXPECT_TRUE(holds(4, 2, ElementType::Steam));
    EXPECT_EQ(countType(grid, ElementType::Steam), 2);
    expectConsistent(grid);
}

TEST_F(LiquidReactionTest, AColumnFullToTheTopGetsNoSteam)
{
    makeShaft(12, 10);
    water(10, 1, true);
    Lava* l = lava(10, 2, true);
    for (int y = 3; y <= 10; ++y) {
        stone(10, y);
    }
    update(l);
    expectStone(10, 1);
    expectStone(10, 2);
    EXPECT_EQ(countType(grid, ElementType::Steam), 0);
}

// On a worker thread of the threaded step the steam search stops 8 rows above the stone, so a
// worker never reaches into cells another worker is updating; the sweep searches the whole column.
TEST_F(LiquidReactionTest, SteamSearchIsBoundedOnlyOnWorkerThreads)
{
    struct Case {
        int filledRows;
        bool onWorker;
        int steamRow; // 0: no steam
    };
    const Case cases[] = {
        {7, false, 10}, {7, true, 10}, {8, false, 11}, {8, true, 0},
    };
    for (const Case& c : cases) {
        makeShaft(30, 25);
        water(10, 1, true);
        Lava* l = lava(10, 2, true);
        for (int y = 3; y < 3 + c.filledRows; ++y) {
            stone(10, y);
        }
        if (c.onWorker) {
            updateOnWorker(l);
        } else {
            update(l);
        }
        int found = 0;
        for (int y = 0; y < grid.getRows(); ++y) {
            if (holds(10, y, ElementType::Steam)) {
                found = y;
            }
        }
        EXPECT_EQ(found, c.steamRow) << c.filledRows << " rows, worker " << c.onWorker;
        EXPECT_LE(countType(grid, ElementType::Steam), 1);
        grid.clear();
    }
}

} // namespace
