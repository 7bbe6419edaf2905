/*
 * Checks how gases move and fade through the WorldTest fixture. riseStep picks among five upward
 * or sideways cells, Steam moves every fifth update and fades at its 500th, and ToxicGas first
 * moves at its sixth update, then every fifth, and is still there after 1200. setLevel caps a
 * gas's level and sets its shade, while spreadStep and mergeInto split and rejoin a gas's level.
 * Several tests put the gas back with grid.moveElement after each step so every trial starts from
 * the same cell.
 */
#include "core/Random.h"
#include "world/WorldFixture.h"

#include <cstdlib>
#include <map>

using namespace world_test;

namespace {

class GasTest : public WorldTest {};

TEST_F(GasTest, SteamInOpenAirDriftsUpAndToTheRight)
{
    makeWorld(20, 20);
    Steam* s = steam(10, 10);
    // Direction index by the move (dx, dy): up, left, right, up-left, up-right.
    std::map<std::pair<int, int>, int> counts;
    // With 32000 trials the 1/2 share has a standard deviation near 0.0028, so the 0.015 tolerance
    // is more than five of them.
    const int trials = 32000;
    for (int i = 0; i < trials; ++i) {
        s->riseStep(whole);
        // y grows upward here: (0, 1) is straight up and (1, 1) is up-right.
        ++counts[{s->x - 10, s->y - 10}];
        grid.moveElement(s, 10, 10);
    }
    auto share = [&](int dx, int dy) { return counts[{dx, dy}] / static_cast<double>(trials); };
    // The shares halve from one choice to the next, up-right, up-left, right and left, and
    // straight up takes the remaining 1/16, so they sum to 1.
    EXPECT_NEAR(share(1, 1), 1.0 / 2, 0.015);
    EXPECT_NEAR(share(-1, 1), 1.0 / 4, 0.015);
    EXPECT_NEAR(share(1, 0), 1.0 / 8, 0.01);
    EXPECT_NEAR(share(-1, 0), 1.0 / 16, 0.008);
    EXPECT_NEAR(share(0, 1), 1.0 / 16, 0.008);
    // Exactly five keys means the gas never stayed in place in open air.
    EXPECT_EQ(counts.size(), 5u);
}

TEST_F(GasTest, SteamMovesEveryFifthUpdateAndIsGoneAtTheFiveHundredth)
{
    // 600 rows leave room for about 100 upward moves from row 1 without meeting the top.
    makeWorld(20, 600);
    Steam* s = steam(10, 1);
    int lastY = s->y;
    for (int n = 1; n < 500; ++n) {
        update(s);
        const bool moved = s->y != lastY || s->x != 10;
        // Moves fall on updates 1, 6, 11 and so on; a sideways move shows as x ≠ 10, because each
        // pass puts the gas back in column 10 but keeps its height.
        EXPECT_EQ(moved, n % 5 == 1) << "update " << n;
        lastY = s->y;
        grid.moveElement(s, 10, lastY);
    }
    const int x = s->x;
    const int y = s->y;
    // The 500th update removes the steam and clears its cell's colour.
    update(s);
    EXPECT_EQ(grid.getElement(x, y), nullptr);
    EXPECT_EQ(cellColour(grid, x, y), 0u);
    EXPECT_EQ(countType(grid, ElementType::Steam), 0);
}

TEST_F(GasTest, SteamFadesAfterFiveHundredTicksEvenWhenStuck)
{
    // In a 3 by 3 world the border fills every cell but the centre, so the steam can never move
    // and only its age removes it.
    makeWorld(3, 3);
    steam(1, 1);
    tick(499);
    EXPECT_TRUE(holds(1, 1, ElementType::Steam));
    tick();
    EXPECT_EQ(grid.getElement(1, 1), nullptr);
}

TEST_F(GasTest, UnderACeilingSteamGoesLeftFirstWithoutDrawing)
{
    makeWorld(20, 20);
    stone(10, 11);
    Steam* s = steam(10, 10);
    seedRandom(42);
    // Reading one value and then reseeding shows whether riseStep draws random bits: if it draws
    // none, the next draw is still this value.
    const uint64_t next = randomBits64();
    seedRandom(42);
    s->riseStep(whole);
    EXPECT_EQ(s->x, 9);
    EXPECT_EQ(s->y, 10);
    EXPECT_EQ(randomBits64(), next) << "a blocked cell above leaves nothing to choose";

    // Left blocked too: right, then up-left, then up-right, in that fixed order.
    stone(9, 11);
    // From (9, 10), the cell above at (9, 11) and the left one at (8, 10) are now blocked, so the
    // right one, (10, 10), is taken.
    stone(8, 10);
    s->riseStep(whole);
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(s->y, 10);
}

TEST_F(GasTest, GasEntersOnlyEmptyCells)
{
    makeWorld(20, 20);
    Steam* boxed = steam(10, 10);
    // These fill up, left, right, up-left and up-right of (10, 10); gas blocks the move just as
    // water and sand do.
    Element* around[] = {steam(10, 11), put<ToxicGas>(9, 10, 0, 41), water(11, 10), steam(9, 11),
                         sand(11, 11)};
    for (int i = 0; i < 30; ++i) {
        boxed->riseStep(whole);
        EXPECT_EQ(boxed->x, 10);
        EXPECT_EQ(boxed->y, 10);
    }
    EXPECT_EQ(at(10, 11), around[0]);
    EXPECT_EQ(at(9, 10), around[1]);
}

TEST_F(GasTest, AtAnErasedBorderAChosenCellOutsideKeepsTheGasInPlace)
{
    makeWorld(20, 20);
    // With the border gone, every upward choice from row 19 lies outside the grid, and both sides
    // are stone.
    eraseBorder();
    stone(9, 19);
    stone(11, 19);
    Steam* s = steam(10, 19);
    for (int i = 0; i < 50; ++i) {
        s->riseStep(whole);
        EXPECT_EQ(s->x, 10);
        EXPECT_EQ(s->y, 19);
    }
}

TEST_F(GasTest, ToxicGasMovesOnItsSixthUpdateAndNeverFades)
{
    makeWorld(20, 400);
    auto* gas = put<ToxicGas>(10, 1, 0, ToxicGas::newColour);
    std::vector<int> moves;
    for (int n = 1; n <= 1200; ++n) {
        const int oldX = gas->x;
        const int oldY = gas->y;
        update(gas);
        stepper.step(dt); // only the tick moves on: the gas has had its turn
        if (gas->x != oldX || gas->y != oldY) {
            moves.push_back(n);
        }
        grid.moveElement(gas, 10, gas->y);
    }
    ASSERT_GE(moves.size(), 3u);
    // The first move comes at update 6, then every five updates.
    EXPECT_EQ(moves[0], 6);
    EXPECT_EQ(moves[1], 11);
    EXPECT_EQ(moves[2], 16);
    EXPECT_EQ(countType(grid, ElementType::ToxicGas), 1);
}

TEST_F(GasTest, LevelColoursAndCaps)
{
    makeWorld(20, 20);
    Steam* s = steam(5, 5);
    auto* t = put<ToxicGas>(10, 5, 0, ToxicGas::newColour);
    struct Case {
        Gas* gas;
        int level;
        int expectedLevel;
        int colour;
    };
    // Steam's level stops at 2 and ToxicGas's at 10; steam shows 43 at levels 0 and 1 and 42 at 2,
    // while toxic gas shows 41 at 3, 40 from 4 to 6, and 39 from 7.
    const Case cases[] = {
        {s, 0, 0, 43}, {s, 1, 1, 43}, {s, 2, 2, 42},  {s, 7, 2, 42},  {t, 3, 3, 41},
        {t, 4, 4, 40}, {t, 6, 6, 40}, {t, 7, 7, 39}, {t, 15, 10, 39},
    };
    for (const Case& c : cases) {
        c.gas->setLevel(whole, c.level);
        EXPECT_EQ(c.gas->level, c.expectedLevel) << c.level;
        EXPECT_EQ(c.gas->colourIndex, c.colour) << c.level;
    }
    expectConsistent(grid);
}

TEST_F(GasTest, AGasHoldingUnitsSharesThemOut)
{
    makeWorld(20, 20);
    Steam* s = steam(10, 10);
    s->setLevel(whole, 2);
    // Spreading from level 2 leaves 1 here and a new level-0 cell beside it; merging 0 into 1
    // below gives back 2.
    EXPECT_FALSE(s->spreadStep(whole));
    EXPECT_EQ(s->level, 1);
    EXPECT_EQ(countType(grid, ElementType::Steam), 2);
    Steam* unit = nullptr;
    for (auto [dx, dy] : {std::pair{0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}) {
        if (holds(10 + dx, 10 + dy, ElementType::Steam)) {
            unit = at<Steam>(10 + dx, 10 + dy);
        }
    }
    ASSERT_NE(unit, nullptr) << "the new cell sits in one of the five directions";
    EXPECT_EQ(unit->level, 0);

    // Into a neighbour of its kind: one unit passes over.
    s->mergeInto(whole, unit);
    EXPECT_EQ(s->level, 0);
    EXPECT_EQ(unit->level, 1);
    // With nothing to spare it takes the other cell's place and its units.
    const int ux = unit->x;
    const int uy = unit->y;
    // Now at level 0, the gas moves onto the other cell and leaves (10, 10) empty.
    s->mergeInto(whole, unit);
    EXPECT_EQ(at(ux, uy), s);
    EXPECT_EQ(s->level, 2);
    EXPECT_EQ(at(10, 10), nullptr);
    EXPECT_EQ(countType(grid, ElementType::Steam), 1);
    expectConsistent(grid);
}

} // namespace
