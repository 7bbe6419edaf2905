/*
 * Checks the cell grid that WorldStepper fills: its stone border, its bounds, placing and swapping
 * elements, rounding world positions to cells, tracing lines, the base element's defaults, and how
 * both the single sweep and the threaded step treat static solids and acting cells. SetUp
 * initialises the renderer and then the stepper, so a cell's colour can be compared with the
 * palette entry for its element's colour index. That colour follows its element through moves and
 * drops to 0 when the cell empties.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/CellularMatrix.h"
#include "world/Neighbourhood.h"
#include "world/StaticSolids.h"
#include "world/WorldStepper.h"

namespace {

// An element with nothing of its own, to see the base class's defaults.
class BareElement : public Element {
public:
    void update(Neighbourhood&, double) override {}
};

class CellularMatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Renderer::instance().init();
        testing::internal::CaptureStdout();
        // 1440 by 900 world units at 6 per cell give 240 columns and 150 rows; init prints those
        // sizes, so stdout is captured around it and kept for the first test to check.
        stepper.init(1440, 900, 6);
        initOutput = testing::internal::GetCapturedStdout();
    }

    // The colour the renderer's palette holds for a colour index, which is what a cell shows when
    // its element has that index.
    static u32 palette(int index) { return Renderer::instance().paletteColour(index); }

    // Row-major snapshot of every cell's colour, compared before and after ticks to show no cell
    // was repainted.
    std::vector<u32> colours() const
    {
        std::vector<u32> all;
        for (int y = 0; y < matrix.getRows(); ++y) {
            for (int x = 0; x < matrix.getCols(); ++x) {
                all.push_back(cellColour(matrix, x, y));
            }
        }
        return all;
    }

    CellularMatrix matrix;
    // Members are built in declaration order, so matrix exists before the stepper takes a
    // reference to it; swapping the two lines would hand the stepper an unconstructed grid.
    WorldStepper stepper{matrix};
    std::string initOutput;
};

TEST_F(CellularMatrixTest, InitBuildsAStoneBorderAroundAnEmptyInterior)
{
    ASSERT_EQ(matrix.getRows(), 150);
    ASSERT_EQ(matrix.getCols(), 240);
    EXPECT_EQ(initOutput, "150 | 240\n");

    int borderStones = 0;
    std::set<int> borderColours;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 240; ++x) {
            Element* e = matrix.getElement(x, y);
            bool border = y == 0 || y == 149 || x == 0 || x == 239;
            if (!border) {
                EXPECT_EQ(e, nullptr) << x << "," << y;
                EXPECT_EQ(cellColour(matrix, x, y), 0u) << x << "," << y;
                continue;
            }
            ASSERT_NE(e, nullptr) << x << "," << y;
            ++borderStones;
            borderColours.insert(e->colourIndex);
            EXPECT_EQ(e->type, ElementType::Stone);
            EXPECT_EQ(e->meshIndex, 0);
            EXPECT_EQ(e->x, x);
            EXPECT_EQ(e->y, y);
            EXPECT_EQ(cellColour(matrix, x, y), palette(e->colourIndex));
        }
    }
    // Each edge cell is counted once: 2 × 240 + 2 × 150 − 4 corners = 776.
    EXPECT_EQ(borderStones, 776);
    // The border stones use exactly the colour indices 0 to 3, each at least once.
    EXPECT_EQ(borderColours, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(CellularMatrixTest, PlacesOutsideTheGridAreEmptyAndCannotBeEntered)
{
    // One step past each edge: x = 0, x = 239, y = 0 and y = 149.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 5}, {240, 5}, {5, -1}, {5, 150}}) {
        EXPECT_FALSE(matrix.inBounds(x, y));
        EXPECT_EQ(matrix.getElement(x, y), nullptr);
    }
    Element* stone = matrix.getElement(0, 5);
    // A refused move must leave both the grid and the element's own coordinates as they were.
    EXPECT_FALSE(matrix.moveElement(stone, -1, 5));
    EXPECT_EQ(matrix.getElement(0, 5), stone);
    EXPECT_EQ(stone->x, 0);
    EXPECT_EQ(stone->y, 5);

    Stone outside(0, 0, 0, 1);
    // Refused for its position alone, since x = 240 is one column past the last.
    EXPECT_FALSE(matrix.setElement(240, 5, &outside));
}

TEST_F(CellularMatrixTest, MovingSwapsWithTheOccupantAndColoursFollowTheirElements)
{
    // The last constructor argument becomes the colour index, so palette(1) and palette(50) below
    // tell the two elements apart after the swap.
    auto* stone = new Stone(0, 0, 0, 1);
    auto* bedrock = new Bedrock(0, 0, 0, 50);
    ASSERT_TRUE(matrix.setElement(10, 10, stone));
    ASSERT_TRUE(matrix.setElement(11, 10, bedrock));

    // Moving onto an occupied cell swaps the two: the occupant takes the mover's old cell and
    // coordinates, and both cells repaint with their new element's colour.
    ASSERT_TRUE(matrix.moveElement(stone, 11, 10));
    EXPECT_EQ(matrix.getElement(11, 10), stone);
    EXPECT_EQ(matrix.getElement(10, 10), bedrock);
    EXPECT_EQ(stone->x, 11);
    EXPECT_EQ(bedrock->x, 10);
    EXPECT_EQ(bedrock->y, 10);
    EXPECT_EQ(cellColour(matrix, 11, 10), palette(1));
    EXPECT_EQ(cellColour(matrix, 10, 10), palette(50));

    // Moving into an empty cell leaves the old cell null with colour 0.
    ASSERT_TRUE(matrix.moveElement(stone, 11, 11));
    EXPECT_EQ(matrix.getElement(11, 10), nullptr);
    EXPECT_EQ(cellColour(matrix, 11, 10), 0u);
    EXPECT_EQ(cellColour(matrix, 11, 11), palette(1));
    EXPECT_EQ(stone->y, 11);
}

TEST_F(CellularMatrixTest, SetElementOnAnOccupiedCellChangesNothing)
{
    Element* border = matrix.getElement(0, 0);
    u32 colour = cellColour(matrix, 0, 0);
    Stone newcomer(7, 8, 0, 4);

    // (0, 0) holds a border stone; placing onto it fails without replacing the stone, repainting
    // the cell or rewriting the newcomer's coordinates.
    EXPECT_FALSE(matrix.setElement(0, 0, &newcomer));
    EXPECT_EQ(matrix.getElement(0, 0), border);
    EXPECT_EQ(cellColour(matrix, 0, 0), colour);
    EXPECT_EQ(newcomer.x, 7);
    EXPECT_EQ(newcomer.y, 8);
}

TEST_F(CellularMatrixTest, WorldCoordinatesRoundToTheNearestCellHalvesAwayFromZero)
{
    struct Case {
        float world;
        int cell;
    };
    // At 6 units per cell, 3.0 is 0.5 cells and rounds to 1, 2.9 is about 0.48 and rounds to 0,
    // −3.0 rounds away from zero to −1, 9.0 is 1.5 and becomes 2, and 1434 is 239, the last
    // column.
    for (Case c : {Case{3.0f, 1}, {2.9f, 0}, {-3.0f, -1}, {-2.9f, 0}, {9.0f, 2}, {0.0f, 0},
                   {1434.0f, 239}}) {
        EXPECT_EQ(matrix.toCellX(c.world), c.cell) << c.world;
        EXPECT_EQ(matrix.toCellY(c.world), c.cell) << c.world;
    }
}

TEST_F(CellularMatrixTest, LastFreeCellOnLineStopsBeforeTheFirstBlockedCell)
{
    // One blocker sits right beside the start of the second case, the other midway along the
    // fifth.
    matrix.setElement(51, 50, new Stone(0, 0, 0, 0));
    matrix.setElement(130, 40, new Stone(0, 0, 0, 0));
    struct Case {
        int x0, y0, x1, y1;
        float x, y;
    };
    for (Case c : {
             Case{50, 50, 50, 50, 50, 50},      // the two ends coincide
             Case{50, 50, 60, 50, 50, 50},      // the very next cell is taken
             Case{100, 100, 110, 110, 110, 110}, // free diagonal
             Case{100, 100, 102, 110, 102, 110}, // steep, y-major
             Case{120, 40, 140, 40, 129, 40},   // a stone midway
             Case{5, 5, -10, 5, 1, 5},          // the border stone at x = 0
         }) {
        // For (120, 40) to (140, 40) the stone at x = 130 stops the walk at 129; heading left from
        // (5, 5) the border stone stops it at 1.
        AEVec2 last = matrix.lastFreeCellOnLine(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(last.x, c.x) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        EXPECT_EQ(last.y, c.y) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
}

TEST(ElementTest, ABareElementHasTheBaseDefaults)
{
    // The subclass sets nothing, so every field read here comes from Element's own initialisers.
    BareElement e;
    EXPECT_EQ(e.type, ElementType::None);
    EXPECT_EQ(static_cast<int>(e.type), 19);
    EXPECT_EQ(e.colourIndex, 53);
    EXPECT_EQ(e.meshIndex, 7);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 0);
    EXPECT_FALSE(e.isSolid());
    EXPECT_FALSE(e.isLiquid());
    EXPECT_FALSE(e.isGas());
    EXPECT_FALSE(e.isMovable());
}

TEST_F(CellularMatrixTest, StaticSolidsNeverChangeThroughTicks)
{
    auto* stone = new Stone(0, 0, 0, 4);
    auto* bedrock = new Bedrock(0, 0, 0, 50);
    // SpecialTile's first argument is its code, 107 here; its colour index stays 53, the value a
    // bare element starts with.
    auto* tile = new SpecialTile(107, 0, 0, 0);
    matrix.setElement(10, 10, stone);
    matrix.setElement(20, 1, bedrock);
    matrix.setElement(30, 30, tile);
    std::vector<u32> before = colours();

    for (int tick = 0; tick < 10; ++tick) {
        // Even ticks use the single sweep and odd ones the threaded step with arguments 8 and 8,
        // so both paths are checked.
        if (tick % 2 == 0) {
            stepper.step(1.0 / 60);
        } else {
            stepper.stepThreaded(1.0 / 60, 8, 8);
        }
        for (Element* e : {static_cast<Element*>(stone), static_cast<Element*>(bedrock),
                           static_cast<Element*>(tile)}) {
            // The step advances the tick counter, so the tick just run is currentTick() − 1; a
            // static solid must never be marked as having acted in it.
            EXPECT_FALSE(matrix.hasActedIn(e->x, e->y, matrix.currentTick() - 1));
            EXPECT_TRUE(e->isSolid());
            EXPECT_FALSE(e->isMovable());
        }
    }

    EXPECT_EQ(matrix.getElement(10, 10), stone);
    EXPECT_EQ(matrix.getElement(20, 1), bedrock);
    EXPECT_EQ(matrix.getElement(30, 30), tile);
    EXPECT_EQ(tile->code, 107);
    EXPECT_EQ(tile->colourIndex, 53);
    EXPECT_EQ(tile->type, ElementType::SpecialTile);
    EXPECT_EQ(bedrock->type, ElementType::Bedrock);
    // Unchanged colours in every cell show that no tick repainted anything, not just the three
    // placed cells.
    EXPECT_EQ(colours(), before);
}

// The sweep passes runs of empty and static cells eight at a time: acting cells scattered among
// them, at every offset from a row's start and a band's edge, are each still visited once a tick,
// by the single sweep and by the threaded step alike.
TEST_F(CellularMatrixTest, EveryActingCellAmongEmptyAndStaticOnesHasItsTurn)
{
    struct Counter : Element {
        void update(Neighbourhood&, double) override { ++visits; }
        int visits = 0;
    };
    matrix.clear();
    // A fixed seed makes the scattered layout the same on every run.
    seedRandom(3);
    std::vector<Counter*> counters;
    for (int y = 0; y < matrix.getRows(); ++y) {
        for (int x = 0; x < matrix.getCols(); ++x) {
            // randomInt includes both ends, so 0–1 (2 in 10) makes a counter, 2–5 (4 in 10) a
            // stone, and 6–9 leaves the cell empty.
            const int pick = randomInt(0, 9);
            if (pick < 2) {
                counters.push_back(new Counter);
                matrix.setElement(x, y, counters.back());
            } else if (pick < 6) {
                matrix.setElement(x, y, new Stone(x, y, 0, 0));
            }
        }
    }
    stepper.step(1.0 / 60);
    stepper.stepThreaded(1.0 / 60);
    for (Counter* c : counters) {
        // After one sweep and one threaded step each counter must have been updated exactly twice,
        // once per tick.
        ASSERT_EQ(c->visits, 2) << "cell " << c->x << "," << c->y;
    }
}

TEST(RandomTest, RandomIntIncludesBothEnds)
{
    std::set<int> seen;
    // Missing one of four values in 400 draws has odds of about (3/4)^400, so the set check cannot
    // fail by chance; randomInt(3, 3) covers a range of one value.
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(randomInt(3, 3), 3);
        int value = randomInt(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

} // namespace
