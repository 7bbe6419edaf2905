/*
 * Tests how sand grains move on small worlds built by the world fixture. A grain falls straight
 * down, then tries down-left, then down-right. Grains pile into heaps with 45-degree sides, stand
 * as a pillar between walls, and trade places with liquids and gases. Each grain moves once per
 * tick and stops where the outside of an erased border lies in its way. SandTest measures the
 * stack in each column; SandShaftTest builds a one-wide shaft between stone walls.
 */
#include "world/WorldFixture.h"

#include <algorithm>
#include <vector>

using namespace world_test;

namespace {

class SandTest : public WorldTest {
protected:
    // Height of the sand on the floor of each column (the floor is row 0).
    std::vector<int> heights()
    {
        // Counts sand upwards from row 1 and stops at the first cell without sand. Sand in rows 1,
        // 2 and 4 gives a height of 2. The two edge columns are the border and stay 0.
        std::vector<int> h(grid.getCols(), 0);
        for (int x = 1; x < grid.getCols() - 1; ++x) {
            while (holds(x, h[x] + 1, ElementType::Sand)) {
                ++h[x];
            }
        }
        return h;
    }
};

TEST_F(SandTest, PouredSandFormsAHeapWithFortyFiveDegreeSides)
{
    makeWorld(61, 40);
    const int pourX = 30;
    // Grains are poured at row 37, with three ticks between them so that each settles a little
    // before the next lands.
    for (int i = 0; i < 144; ++i) {
        sand(pourX, 37);
        tick(3);
    }
    tick(100);
    expectConsistent(grid);
    ASSERT_EQ(countType(grid, ElementType::Sand), 144);

    std::vector<int> h = heights();
    int total = 0;
    for (int v : h) {
        total += v;
    }
    EXPECT_EQ(total, 144) << "every grain rests in a gapless stack on the floor";
    int peak = static_cast<int>(std::max_element(h.begin(), h.end()) - h.begin());
    EXPECT_NEAR(peak, pourX, 1);
    // A heap whose sides fall one cell per column holds h*h grains at height h, so 144 grains make
    // a peak of 12. Asking for 11 leaves room for a flat top.
    EXPECT_GE(h[peak], 11);
    // Away from the top, each column is exactly one lower than its neighbour towards the peak.
    for (int x = peak; x + 1 < grid.getCols() - 1 && h[x + 1] > 0; ++x) {
        EXPECT_LE(h[x] - h[x + 1], 1) << "column " << x;
        // The peak may match its neighbour, which makes a flat top of two columns; every step
        // further out must drop by exactly one.
        EXPECT_GE(h[x] - h[x + 1], x == peak ? 0 : 1) << "column " << x;
    }
    for (int x = peak; x - 1 > 0 && h[x - 1] > 0; --x) {
        EXPECT_LE(h[x] - h[x - 1], 1) << "column " << x;
        EXPECT_GE(h[x] - h[x - 1], x == peak ? 0 : 1) << "column " << x;
    }
}

TEST_F(SandTest, ColumnBetweenSolidsStandsAsAPillar)
{
    makeWorld(20, 20);
    for (int y = 1; y <= 16; ++y) {
        stone(9, y);
        stone(11, y);
    }
    // Thirteen grains fill rows 3 to 15. The walls block both diagonals, so they can only fall,
    // and they end in rows 1 to 13.
    for (int y = 3; y <= 15; ++y) {
        sand(10, y);
    }
    tick(40);
    for (int y = 1; y <= 13; ++y) {
        EXPECT_TRUE(holds(10, y, ElementType::Sand)) << "row " << y;
    }
    EXPECT_EQ(countType(grid, ElementType::Sand), 13);
    expectConsistent(grid);
}

// One grain on a small stage: where it is after one step.
struct GrainCase {
    const char* name;
    std::vector<std::pair<int, int>> stones;
    std::pair<int, int> start;
    std::pair<int, int> expected;
};

TEST_F(SandTest, GrainMovesDownThenDownLeftThenDownRight)
{
    // In the last case, solids beside the grain at its own row do not block the diagonal below it.
    const std::vector<GrainCase> cases = {
        {"falls straight down", {}, {10, 10}, {10, 9}},
        {"single solid below: always left", {{10, 9}}, {10, 10}, {9, 9}},
        {"left blocked: right", {{10, 9}, {9, 9}}, {10, 10}, {11, 9}},
        {"all three blocked: stays", {{10, 9}, {9, 9}, {11, 9}}, {10, 10}, {10, 10}},
        {"slips diagonally between two solid neighbours",
         {{10, 9}, {9, 10}, {11, 10}}, {10, 10}, {9, 9}},
    };
    for (const GrainCase& c : cases) {
        makeWorld(20, 20);
        for (auto [x, y] : c.stones) {
            stone(x, y);
        }
        Sand* grain = sand(c.start.first, c.start.second);
        tick();
        EXPECT_EQ(grain->x, c.expected.first) << c.name;
        EXPECT_EQ(grain->y, c.expected.second) << c.name;
        EXPECT_EQ(at(c.expected.first, c.expected.second), grain) << c.name;
        grid.clear();
    }
}

class SandShaftTest : public SandTest {
protected:
    // A shaft one cell wide between stone walls, open at the top.
    void makeShaft()
    {
        makeWorld(20, 20);
        for (int y = 1; y <= 15; ++y) {
            stone(9, y);
            stone(11, y);
        }
    }
};

TEST_F(SandShaftTest, SinksThroughWaterOneCellPerStep)
{
    makeShaft();
    // Water fills the shaft below the grain. Each tick the grain swaps with the water under it,
    // and that water rises into the grain's old cell.
    for (int y = 1; y <= 6; ++y) {
        water(10, y);
    }
    Sand* grain = sand(10, 7);
    for (int expectedY = 6; expectedY >= 1; --expectedY) {
        Element* below = at(10, expectedY);
        tick();
        ASSERT_EQ(grain->y, expectedY);
        EXPECT_EQ(at(10, expectedY + 1), below) << "the water takes the grain's old cell";
    }
    // Once it reaches row 1 the grain stays on the floor, and all six water cells remain.
    tick(5);
    EXPECT_EQ(grain->y, 1);
    EXPECT_EQ(countType(grid, ElementType::Water), 6);
    expectConsistent(grid);
}

TEST_F(SandShaftTest, TradesPlacesWithEveryLiquidAndGas)
{
    const std::vector<std::function<Element*()>> fluids = {
        [this] { return water(10, 2); },
        [this] { return blood(10, 2); },
        [this] { return lava(10, 2); },
        [this] { return steam(10, 2); },
        [this] { return put<ToxicGas>(10, 2, 0, ToxicGas::newColour); },
    };
    for (const auto& make : fluids) {
        makeShaft();
        Element* fluid = make();
        const int type = static_cast<int>(fluid->type);
        // The stone under the fluid keeps the fluid from leaving row 2, so the only possible move
        // is the swap with the grain above.
        stone(10, 1);
        Sand* grain = sand(10, 3);
        tick();
        EXPECT_EQ(at(10, 2), grain) << type;
        EXPECT_EQ(at(10, 3), fluid) << type;
        expectConsistent(grid);
        grid.clear();
    }
}

TEST_F(SandTest, MovesOnlyOncePerTickEvenWhenVisitedAgain)
{
    makeWorld(20, 20);
    Sand* grain = sand(10, 10);
    // Two updates in one tick move the grain one row. The step that follows still belongs to that
    // tick, so only the update after it moves the grain again, to row 8.
    update(grain);
    update(grain);
    EXPECT_EQ(grain->y, 9);
    stepper.step(dt); // the grain has had its turn in this tick
    EXPECT_EQ(grain->y, 9);
    update(grain);
    EXPECT_EQ(grain->y, 8);
}

TEST_F(SandTest, AtTheEdgeOfAnErasedBorderTheOutsideStopsTheStep)
{
    makeWorld(20, 20);
    eraseBorder();
    // Bottom row: the cell below is outside, so the grain never tries its free diagonals.
    Sand* bottom = sand(5, 0);
    // Leftmost column on a solid: down-left is outside, so down-right is never tried.
    stone(0, 5);
    Sand* left = sand(0, 6);
    // Rightmost column on a solid: down-left is inside and works.
    stone(19, 5);
    Sand* right = sand(19, 6);
    tick();
    // At the rightmost column the down-left cell (18, 5) is inside the grid and empty, so the
    // grain slides there on the first tick.
    EXPECT_EQ(right->x, 18);
    EXPECT_EQ(right->y, 5);
    tick(20);
    // After 20 more ticks the bottom grain and the left grain have not moved.
    EXPECT_EQ(bottom->x, 5);
    EXPECT_EQ(bottom->y, 0);
    EXPECT_EQ(left->x, 0);
    EXPECT_EQ(left->y, 6);
    expectConsistent(grid);
}

} // namespace
