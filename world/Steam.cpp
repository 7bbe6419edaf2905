#include "world/Steam.h"

#include <algorithm>

#include "world/CellularMatrix.h"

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
void Steam::update(CellularMatrix& matrix, double)
{
    if (age % moveInterval == 0) {
        if (level > 0) {
            spreadStep(matrix);
        } else {
            riseStep(matrix);
        }
    }
    ++age;
    if (age >= lifetime) {
        matrix.placeElement(x, y, nullptr);
        delete this;
    }
}

void Steam::refreshLevelColour(CellularMatrix& matrix)
{
    level = std::min(level, maxLevel);
    recolour(matrix, level > 1 ? denseColour : newColour);
}

Gas* Steam::makeUnit(int x, int y)
{
    return new Steam(x, y, 0, newColour);
}
