#include "world/Element.h"

#include "world/CellularMatrix.h"

void Element::recolour(CellularMatrix& matrix, int index)
{
    colourIndex = index;
    matrix.setCellColour(x, y, colourIndex);
}
