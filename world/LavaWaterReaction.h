// Lava and water that meet both turn to stone; where they met as pooled liquids (painted in the
// sandbox), a puff of steam rises above each new stone.
#pragma once

#include "world/Element.h"

class Liquid;

// True for lava and water, in either order. Asked of every liquid's neighbours, so inline.
inline bool reactsWith(ElementType a, ElementType b)
{
    return (a == ElementType::Lava && b == ElementType::Water) ||
           (a == ElementType::Water && b == ElementType::Lava);
}
// The cell meets its partner at (x + dx, y + dy). The cell is deleted: the caller must not touch
// it afterwards.
void turnToStone(Neighbourhood& cells, Liquid* cell, int dx, int dy);
