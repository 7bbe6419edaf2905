#include "world/Sand.h"

#include "world/Neighbourhood.h"

Sand::Sand(int x, int y, int meshIndex, int colourIndex)
    : Element(ElementType::Sand, x, y, meshIndex, colourIndex)
{
}

// Straight down, else down-left, else down-right; liquids and gases trade places with the grain.
// A blocked move outside the grid ends the step without trying the next direction.
void Sand::update(Neighbourhood& cells, double)
{
    if (!cells.takeTurn(x, y)) {
        return;
    }
    for (int dx : {0, -1, 1}) {
        Element* target = cells.getElement(x + dx, y - 1);
        if (!target || !target->isSolid()) {
            cells.moveElement(this, x + dx, y - 1);
            return;
        }
    }
}
