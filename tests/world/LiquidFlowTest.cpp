#include "world/WorldFixture.h"

#include <cstdlib>

using namespace world_test;

namespace {

class LiquidFlowTest : public WorldTest {
protected:
    struct Walk {
        int ticksToPassLimit = 0; // ticks until the cell has made more than `limit` sideways moves
        double lateMoveRate = 0;  // share of ticks with a move after that
        bool wentLeft = false;
        bool wentRight = false;
        bool leftTheFloor = false;
    };

    // Follows one cell on a long flat floor: first until it has wandered past its limit, then
    // for lateTicks more ticks.
    Walk walkOnFloor(Liquid* cell, int limit, int lateTicks)
    {
        Walk walk;
        auto stepAndWatch = [&] {
            int oldX = cell->x;
            tick();
            walk.wentLeft |= cell->x < oldX;
            walk.wentRight |= cell->x > oldX;
            walk.leftTheFloor |= cell->y != 1 || std::abs(cell->x - oldX) > 1;
            return cell->x != oldX;
        };
        while (cell->sideMoves <= limit && walk.ticksToPassLimit < 1000) {
            stepAndWatch();
            ++walk.ticksToPassLimit;
        }
        int moves = 0;
        for (int i = 0; i < lateTicks; ++i) {
            moves += stepAndWatch() ? 1 : 0;
        }
        walk.lateMoveRate = static_cast<double>(moves) / lateTicks;
        return walk;
    }

    // A shaft one cell wide between stone walls.
    void makeShaft()
    {
        makeWorld(20, 20);
        for (int y = 1; y <= 15; ++y) {
            stone(9, y);
            stone(11, y);
        }
    }
};

TEST_F(LiquidFlowTest, WaterWandersOnAFloorAndThenSlowsDown)
{
    makeWorld(240, 10);
    Water* cell = water(120, 1);
    // 76 moves at 10 in 11 ticks take about 84 ticks; afterwards 2 in 10 of those.
    Walk walk = walkOnFloor(cell, 75, 4000);
    EXPECT_GE(walk.ticksToPassLimit, 76);
    EXPECT_LE(walk.ticksToPassLimit, 100);
    EXPECT_NEAR(walk.lateMoveRate, 10.0 / 11.0 * 0.2, 0.025);
    EXPECT_TRUE(walk.wentLeft);
    EXPECT_TRUE(walk.wentRight);
    EXPECT_FALSE(walk.leftTheFloor);
    expectConsistent(grid);
}

TEST_F(LiquidFlowTest, LavaHesitatesMoreAndCreepsAfterFiftyMoves)
{
    makeWorld(240, 10);
    Lava* cell = lava(120, 1);
    // 51 moves at 7 in 11 ticks take about 80 ticks; afterwards 1 in 10 of those.
    Walk walk = walkOnFloor(cell, 50, 6000);
    EXPECT_GE(walk.ticksToPassLimit, 60);
    EXPECT_LE(walk.ticksToPassLimit, 110);
    EXPECT_NEAR(walk.lateMoveRate, 7.0 / 11.0 * 0.1, 0.015);
    EXPECT_TRUE(walk.wentLeft);
    EXPECT_TRUE(walk.wentRight);
    EXPECT_FALSE(walk.leftTheFloor);
}

TEST_F(LiquidFlowTest, BloodMakesElevenSidewaysMovesInItsLife)
{
    makeWorld(60, 10);
    Blood* cell = blood(30, 1);
    int moves = 0;
    for (int i = 0; i < 200; ++i) {
        int oldX = cell->x;
        tick();
        if (cell->x != oldX) {
            EXPECT_LT(i, 11) << "blood never hesitates, so its moves come first";
            ++moves;
        }
    }
    EXPECT_EQ(moves, 11);
    EXPECT_EQ(cell->sideMoves, 11);
    EXPECT_EQ(cell->y, 1);
}

TEST_F(LiquidFlowTest, FallingResetsTheWanderOfWaterAndLavaButNotBlood)
{
    makeWorld(20, 20);
    Water* w = water(3, 10);
    Lava* l = lava(8, 10);
    Blood* b = blood(13, 10);
    w->sideMoves = 80;
    l->sideMoves = 60;
    b->sideMoves = 7;
    tick();
    EXPECT_EQ(w->y, 9);
    EXPECT_EQ(l->y, 9);
    EXPECT_EQ(b->y, 9);
    EXPECT_EQ(w->sideMoves, 0);
    EXPECT_EQ(l->sideMoves, 0);
    EXPECT_EQ(b->sideMoves, 7);
}

TEST_F(LiquidFlowTest, BloodAndWaterTradePlacesEveryStep)
{
    makeShaft();
    Water* w = water(10, 2);
    Blood* b = blood(10, 1);
    for (int i = 0; i < 6; ++i) {
        tick();
        // Water sinks through blood and blood through water, so they swap on every tick.
        bool waterBelow = i % 2 == 0;
        EXPECT_EQ(w->y, waterBelow ? 1 : 2) << "tick " << i;
        EXPECT_EQ(b->y, waterBelow ? 2 : 1) << "tick " << i;
    }
    expectConsistent(grid);
}

TEST_F(LiquidFlowTest, DensityDecidesWhoSinks)
{
    struct Case {
        const char* name;
        bool upperSinks;
    };
    // In the shaft, the upper cell of each pair sinks through the lower one or stays put.
    const std::vector<std::pair<Case, std::function<void()>>> cases = {
        {{"lava through blood", true}, [this] { blood(10, 1); lava(10, 2); }},
        {{"water through steam", true}, [this] { steam(10, 1); water(10, 2); }},
        {{"blood not through steam", false}, [this] { steam(10, 1); blood(10, 2); }},
        {{"water not through water", false}, [this] { water(10, 1); water(10, 2); }},
        {{"blood not through blood", false}, [this] { blood(10, 1); blood(10, 2); }},
        {{"water not through sand", false}, [this] { sand(10, 1); water(10, 2); }},
    };
    for (const auto& [c, build] : cases) {
        makeShaft();
        stone(10, 3);
        build();
        Element* upper = at(10, 2);
        tick();
        EXPECT_EQ(upper->y, c.upperSinks ? 1 : 2) << c.name;
        grid.clear();
    }
}

} // namespace
