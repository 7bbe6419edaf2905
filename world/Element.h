// The material held by one grid cell. Cells move only through the grid's operations, which keep x
// and y in step with the cell.
#pragma once

#include "world/ElementType.h"

template <bool checksReach>
class BasicNeighbourhood;
// Debug builds check every reach of an update against its bound (world/Neighbourhood.h).
#ifdef NDEBUG
using Neighbourhood = BasicNeighbourhood<false>;
#else
using Neighbourhood = BasicNeighbourhood<true>;
#endif

class Element {
public:
    virtual ~Element() = default;

    // Occupies its cell rigidly: powders and liquids never pass through it.
    virtual bool isSolid() { return false; }
    virtual bool isLiquid() { return false; }
    virtual bool isGas() { return false; }
    // Moves by itself during ticks.
    virtual bool isMovable() { return false; }
    // Has anything to do in a tick at all: the grid's sweep passes the cells of those that do not
    // without reading them.
    virtual bool actsInTicks() const { return true; }
    // Does nothing in its updates, draws no number and counts no time, while the eight cells around
    // it stay as they are: the grid may then let its region sleep.
    virtual bool restsUntilDisturbed() const { return false; }
    // One tick of the material's behaviour. An element that removes itself deletes itself and
    // returns at once.
    virtual void update(Neighbourhood& cells, double dt) = 0;
    // Takes another palette colour, in the grid's colours too.
    void recolour(Neighbourhood& cells, int index);

    int meshIndex = 7;
    int colourIndex = 53;
    ElementType type = ElementType::None;
    int x = 0;
    int y = 0;

protected:
    Element() = default;
    Element(ElementType type, int x, int y, int meshIndex, int colourIndex)
        : meshIndex(meshIndex), colourIndex(colourIndex), type(type), x(x), y(y)
    {
    }
};
