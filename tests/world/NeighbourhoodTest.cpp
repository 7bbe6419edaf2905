/*
 * Checks the checked BasicNeighbourhood, a window around (20, 20) reaching 8 cells each way.
 * Access inside the window goes through to the grid, and access one cell past it ends the process
 * with a message naming the reach. The stones at x = 28 and x = 29 on row 20 sit on the window's
 * edge and just outside it.
 */
#include <gtest/gtest.h>

#include "world/CellularMatrix.h"
#include "world/Neighbourhood.h"
#include "world/StaticSolids.h"

namespace {

using CheckedNeighbourhood = BasicNeighbourhood<true>;
constexpr int reach = 8;

class NeighbourhoodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::internal::CaptureStdout();
        // 240 units at 6 per cell give a 40 by 40 grid; the printed sizes are captured and
        // discarded.
        grid.init(40 * 6, 40 * 6, 6);
        testing::internal::GetCapturedStdout();
        grid.setElement(20 + reach, 20, new Stone(0, 0, 0, 0));
        grid.setElement(20 + reach + 1, 20, new Stone(0, 0, 0, 0));
    }

    CellularMatrix grid;
    CheckedNeighbourhood cells{grid, 20, 20, reach};
};

TEST_F(NeighbourhoodTest, SeesAndChangesEveryCellWithinItsReach)
{
    EXPECT_NE(cells.getElement(20 + reach, 20), nullptr);
    // The reach is a square: the diagonal cell (12, 12) is still inside, and it is empty.
    EXPECT_EQ(cells.getElement(20 - reach, 20 - reach), nullptr);
    Element* stone = cells.getElement(20 + reach, 20);
    EXPECT_TRUE(cells.moveElement(stone, 20, 20 + reach));
    EXPECT_EQ(grid.getElement(20, 20 + reach), stone);
}

using NeighbourhoodDeathTest = NeighbourhoodTest;

// One cell past the reach, in each direction and through each kind of access.
TEST_F(NeighbourhoodDeathTest, RefusesACellPastItsReach)
{
    const int far = reach + 1;
    EXPECT_DEATH(cells.getElement(20 + far, 20), "beyond the reach 8");
    EXPECT_DEATH(cells.getElement(20, 20 - far), "beyond the reach 8");
    EXPECT_DEATH(cells.inBounds(20 - far, 20), "beyond the reach 8");
    EXPECT_DEATH(cells.setElement(20, 20 + far, new Stone(0, 0, 0, 0)), "beyond the reach 8");
    EXPECT_DEATH(cells.placeElement(20 + far, 20 + far, nullptr), "beyond the reach 8");
    EXPECT_DEATH(cells.setCellColour(20 - far, 20, 1), "beyond the reach 8");
    EXPECT_DEATH(cells.takeTurn(20, 20 + far), "beyond the reach 8");
    Element* stone = grid.getElement(20 + reach, 20);
    EXPECT_DEATH(cells.moveElement(stone, 20 + far, 20), "beyond the reach 8");
    Element* outside = grid.getElement(20 + far, 20);
    // The mover's own cell is checked too: an element at x = 29 cannot be moved even to a cell
    // inside the window.
    EXPECT_DEATH(cells.moveElement(outside, 20 + reach, 20), "beyond the reach 8");
}

} // namespace
