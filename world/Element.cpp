/*
 * Changes an element's colour and the grid's record of it at the element's cell.
 */
#include "world/Element.h"

#include "world/Neighbourhood.h"

void Element::recolour(Neighbourhood& cells, int index)
{
    colourIndex = index;
    cells.setCellColour(x, y, colourIndex);
}
