// The colour of a painted cell: spread over its material's palette range as a level's cells are,
// but fixed by the cell's place, so a brush held over a cell never makes it flicker.
#pragma once

#include "world/ElementType.h"

int paintedColour(ElementType type, int x, int y);
