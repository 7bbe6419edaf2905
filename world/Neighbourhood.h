// The cells one element's update may see and change: those within reach of the cell where the
// update began. The threaded step hands every update the worker reach, and the chunk schedule keeps
// chunks that run at once more than twice that reach apart, so two updates on different threads
// never touch the same cell; the single-threaded step hands an unlimited reach.
//
// Positions are grid positions, as the elements keep them. A checked view (the one debug builds
// use) stops the game at a reach past its bound; an unchecked one does no more than the grid's own
// calls.
#pragma once

#include <cstdlib>

#include "world/CellularMatrix.h"

[[noreturn]] void refuseReach(int x, int y, int originX, int originY, int reach);

template <bool checksReach>
class BasicNeighbourhood final {
public:
    // Farther than any grid is wide or high: a reach that never refuses.
    static constexpr int unlimitedReach = 1 << 28;

    BasicNeighbourhood(CellularMatrix& grid, int originX, int originY, int reach)
        : grid(grid), originX(originX), originY(originY), range(reach)
    {
    }

    int reach() const { return range; }
    bool reaches(int x, int y) const
    {
        return std::abs(x - originX) <= range && std::abs(y - originY) <= range;
    }
    int getRows() const { return grid.getRows(); }

    bool inBounds(int x, int y) const
    {
        check(x, y);
        return grid.inBounds(x, y);
    }
    Element* getElement(int x, int y) const
    {
        check(x, y);
        return grid.getElement(x, y);
    }
    bool setElement(int x, int y, Element* e)
    {
        check(x, y);
        return grid.setElement(x, y, e);
    }
    void placeElement(int x, int y, Element* e)
    {
        check(x, y);
        grid.placeElement(x, y, e);
    }
    bool moveElement(Element* e, int x, int y)
    {
        check(e->x, e->y);
        check(x, y);
        return grid.moveElement(e, x, y);
    }
    void setCellColour(int x, int y, int colourIndex)
    {
        check(x, y);
        grid.setCellColour(x, y, colourIndex);
    }
    bool takeTurn(int x, int y)
    {
        check(x, y);
        return grid.takeTurn(x, y);
    }

private:
    void check(int x, int y) const
    {
        if constexpr (checksReach) {
            if (!reaches(x, y)) {
                refuseReach(x, y, originX, originY, range);
            }
        }
    }

    CellularMatrix& grid;
    int originX;
    int originY;
    int range;
};
