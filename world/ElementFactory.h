// Makes the element of a material from its number: the one place that knows which class stands
// for which material.
#pragma once

#include "world/ElementType.h"

class Element;

// A new element of the material at (x, y) with the given palette colour and mesh; liquids flow
// cell by cell unless pooled. Null for None and for marker tiles, which carry a code instead.
Element* makeElement(ElementType type, int x, int y, int colourIndex, int meshIndex = 0,
                     bool pooled = false);
