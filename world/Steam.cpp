#include "world/Steam.h"

#include <algorithm>

#include "world/Neighbourhood.h"

namespace {

constexpr int moveInterval = 5;
constexpr int lifetime = 500;
constexpr int maxLevel = 2;
constexpr int denseColour = 42;

} // namespace

Steam::Steam(int x, int y, int meshIndex, int colourIndex)
    : Gas(ElementType::Steam, x, y, meshIndex, colourIndex)
{
}

// Steam keeps no once-per-tick guard: a cell carried into a cell visited later in the same tick
// is updated, and ages, again.
void Steam::update(Neighbourhood& cells, double)
{
    if (age % moveInterval == 0) {
        if (level > 0) {
            spreadStep(cells);
        } else {
            riseStep(cells);
        }
    }
    ++age;
    if (age >= lifetime) {
        cells.placeElement(x, y, nullptr);
        delete this;
    }
}

void Steam::refreshLevelColour(Neighbourhood& cells)
{
    level = std::min(level, maxLevel);
    recolour(cells, level > 1 ? denseColour : newColour);
}

Gas* Steam::makeUnit(int x, int y)
{
    return new Steam(x, y, 0, newColour);
}
