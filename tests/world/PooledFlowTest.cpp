#include "world/WorldFixture.h"

#include <set>

#include "core/Random.h"

using namespace world_test;

namespace {

class PooledFlowTest : public WorldTest {
protected:
    Water* pooledWater(int x, int y, int level)
    {
        Water* w = water(x, y, true);
        w->setLevel(whole, level);
        return w;
    }
    Lava* pooledLava(int x, int y, int level)
    {
        Lava* l = lava(x, y, true);
        l->setLevel(whole, level);
        return l;
    }
};

TEST_F(PooledFlowTest, StackedUnitsMergeIntoTheLowerCell)
{
    makeWorld(20, 20);
    for (int y = 1; y <= 5; ++y) {
        stone(9, y);
        stone(11, y);
    }
    pooledWater(10, 1, 0);
    Water* upper = pooledWater(10, 2, 0);
    tick();
    EXPECT_EQ(at(10, 1), upper);
    EXPECT_EQ(upper->level, 1);
    EXPECT_EQ(upper->colourIndex, 19);
    EXPECT_EQ(at(10, 2), nullptr);
    expectConsistent(grid);
}

TEST_F(PooledFlowTest, TwoUnitCellOnAFloorSplitsToItsPreferredSide)
{
    for (bool flowRight : {false, true}) {
        makeWorld(20, 10);
        Water* w = pooledWater(10, 1, 1);
        w->flowRight = flowRight;
        tick();
        int side = flowRight ? 11 : 9;
        ASSERT_TRUE(holds(side, 1, ElementType::Water)) << flowRight;
        auto* unit = at<Water>(side, 1);
        EXPECT_TRUE(unit->pooled);
        EXPECT_EQ(unit->level, 0);
        EXPECT_EQ(unit->colourIndex, 20);
        EXPECT_EQ(w->x, 10);
        EXPECT_EQ(w->level, 0);
        EXPECT_EQ(w->colourIndex, 20);
        EXPECT_EQ(countType(grid, ElementType::Water), 2) << "the new cell did not act again";
        expectConsistent(grid);
        grid.clear();
    }
}

TEST_F(PooledFlowTest, TwoUnitCellHandsAUnitToTheLowerNeighbour)
{
    std::set<int> equalLevelChoices;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        makeWorld(10, 4);
        Water* left = pooledWater(3, 1, 0);
        Water* middle = pooledWater(4, 1, 1);
        Water* right = pooledWater(5, 1, 0);
        update(middle);
        EXPECT_EQ(middle->level, 0);
        EXPECT_EQ(left->level + right->level, 1);
        equalLevelChoices.insert(left->level == 1 ? 3 : 5);
        grid.clear();
    }
    EXPECT_EQ(equalLevelChoices, (std::set<int>{3, 5})) << "equal levels: a random side";

    makeWorld(10, 4);
    Water* left = pooledWater(3, 1, 1);
    Water* middle = pooledWater(4, 1, 1);
    Water* right = pooledWater(5, 1, 0);
    update(middle);
    EXPECT_EQ(left->level, 1);
    EXPECT_EQ(middle->level, 0);
    EXPECT_EQ(right->level, 1);
}

TEST_F(PooledFlowTest, LavaFallsEveryUpdateButFlowsAsideEverySixth)
{
    makeWorld(20, 20);
    stone(10, 9);
    Lava* l = pooledLava(10, 10, 0);
    int updates = 0;
    while (l->y == 10 && updates < 20) {
        tick();
        ++updates;
    }
    EXPECT_EQ(updates, 7);
    EXPECT_EQ(l->y, 9);
    for (int expectedY = 8; expectedY >= 1; --expectedY) {
        tick();
        EXPECT_EQ(l->y, expectedY) << "falling needs no turn";
    }
}

TEST_F(PooledFlowTest, GasBelowIsFreeButGasOnADiagonalBlocks)
{
    makeWorld(20, 20);
    Steam* below = steam(5, 4);
    Water* falling = pooledWater(5, 5, 0);
    update(falling);
    EXPECT_EQ(falling->y, 4);
    EXPECT_EQ(below->y, 5);

    stone(12, 4);
    steam(11, 4);
    steam(13, 4);
    Water* perched = pooledWater(12, 5, 0);
    update(perched);
    EXPECT_EQ(perched->x, 12);
    EXPECT_EQ(perched->y, 5);
    expectConsistent(grid);
}

TEST_F(PooledFlowTest, UnitsAreConservedWhileCellsMergeAndSplit)
{
    for (bool useLava : {false, true}) {
        const ElementType type = useLava ? ElementType::Lava : ElementType::Water;
        makeWorld(40, 30);
        for (int y = 15; y <= 26; ++y) {
            for (int x = 5; x <= 30; ++x) {
                if (randomInt(0, 99) < 60) {
                    if (useLava) {
                        pooledLava(x, y, randomInt(0, 1));
                    } else {
                        pooledWater(x, y, randomInt(0, 1));
                    }
                }
            }
        }
        for (int x = 8; x <= 28; x += 5) {
            stone(x, 6); // shelves to split the fall
        }
        const int units = pooledUnits(grid, type);
        int fewestCells = countType(grid, type);
        int mostCells = fewestCells;
        for (int i = 0; i < 600; ++i) {
            tick();
            ASSERT_EQ(pooledUnits(grid, type), units) << "tick " << i;
            int cells = countType(grid, type);
            fewestCells = std::min(fewestCells, cells);
            mostCells = std::max(mostCells, cells);
        }
        EXPECT_LT(fewestCells, mostCells) << "cells merged and split";
        expectConsistent(grid);
        grid.clear();
    }
}

// A two-unit cell at the edge of a grid whose border was erased: the outside counts as a wall, so
// the cell's update ends instead of spreading into nowhere for ever.
TEST_F(PooledFlowTest, OutsideTheGridIsAWallForSpreading)
{
    for (bool useLava : {false, true}) {
        for (int edgeX : {0, 19}) {
            makeWorld(20, 10);
            eraseBorder();
            const int inner = edgeX == 0 ? 1 : 18;
            const int beyond = edgeX == 0 ? 2 : 17;
            stone(edgeX, 4);
            stone(inner, 4);
            stone(beyond, 4);
            stone(inner, 5);
            Liquid* cell = useLava ? static_cast<Liquid*>(pooledLava(edgeX, 5, 1))
                                   : pooledWater(edgeX, 5, 1);
            if (useLava) {
                static_cast<Lava*>(cell)->flowCount = 6;
            } else {
                static_cast<Water*>(cell)->flowRight = edgeX == 19;
            }
            tick(60);
            EXPECT_EQ(cell->x, edgeX);
            EXPECT_EQ(cell->y, 5);
            EXPECT_EQ(cell->level, 1) << "the unit has nowhere to go";
            const bool done = useLava ? static_cast<Lava*>(cell)->lastStepDone
                                      : static_cast<Water*>(cell)->lastStepDone;
            EXPECT_TRUE(done) << "the update ended because the cell was done";

            // With the inner side open the unit goes there.
            clearCell(inner, 5);
            tick(7);
            EXPECT_EQ(cell->level, 0);
            EXPECT_TRUE(holds(inner, 5, cell->type));
            expectConsistent(grid);
            grid.clear();
        }
    }
}

// With the worker reach a pooled cell stops once it is 7 cells from where its update began, so with
// the reach of one more cell it stays less than half a chunk beyond its own.
TEST_F(PooledFlowTest, AnUpdateWithTheWorkerReachTravelsAtMostSevenCells)
{
    for (bool onWorker : {false, true}) {
        makeWorld(7, 24);
        for (int y = 1; y <= 22; ++y) {
            stone(1, y);
            stone(5, y);
            for (int x = 2; x <= 4; ++x) {
                pooledWater(x, y, 0);
            }
        }
        // The top middle cell merges down, hands the unit aside, merges down again, and so on.
        Water* top = at<Water>(3, 22);
        update(top, onWorker ? WorldStepper::workerReach : Neighbourhood::unlimitedReach);
        EXPECT_EQ(top->y, onWorker ? 15 : 1);
        EXPECT_LE(std::abs(top->x - 3), 1);
        expectConsistent(grid);
        grid.clear();
    }
}

} // namespace

// A pooled cell merging its way down a full two-wide shaft as tall as the game's world takes about
// two steps per row in one update: far more than a small step budget allows.
TEST_F(PooledFlowTest, ACellMergesItsWayDownAFullShaftInOneUpdate)
{
    makeWorld(6, 150);
    const int top = 147;
    for (int y = 1; y <= top; ++y) {
        stone(1, y);
        stone(4, y);
        for (int x = 2; x <= 3; ++x) {
            // The cells below have had their turn in this tick already; only the top one moves.
            pooledWater(x, y, 0);
            if (y < top || x == 3) {
                grid.takeTurn(x, y);
            }
        }
    }
    Water* mover = at<Water>(2, top);
    const int units = pooledUnits(grid, ElementType::Water);
    tick();
    EXPECT_LE(mover->y, 2);
    EXPECT_EQ(at(mover->x, mover->y), mover);
    EXPECT_EQ(pooledUnits(grid, ElementType::Water), units);
    expectConsistent(grid);
}
