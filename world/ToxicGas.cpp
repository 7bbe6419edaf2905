/*
 * Toxic gas takes at most one turn per tick and moves only once its age counter reaches five,
 * spreading sideways while it has a level and rising otherwise. Its colour falls into three bands
 * by level, and its level is capped at ten.
 */
#include "world/ToxicGas.h"

#include <algorithm>

#include "world/Neighbourhood.h"

namespace {

constexpr int moveInterval = 5;
constexpr int maxLevel = 10;
constexpr int thickColour = 39;
constexpr int mediumColour = 40;

} // namespace

ToxicGas::ToxicGas(int x, int y, int meshIndex, int colourIndex)
    : Gas(ElementType::ToxicGas, x, y, meshIndex, colourIndex)
{
}

void ToxicGas::update(Neighbourhood& cells, double)
{
    if (!cells.takeTurn(x, y)) {
        return;
    }
    if (age >= moveInterval) {
        age = 0;
        if (level > 0) {
            spreadStep(cells);
        } else {
            riseStep(cells);
        }
    }
    ++age;
}

void ToxicGas::refreshLevelColour(Neighbourhood& cells)
{
    level = std::min(level, maxLevel);
    // With maxLevel 10, levels 7 to 10 are thick, 4 to 6 medium, and 0 to 3 keep the new colour.
    int colour = level > maxLevel * 2 / 3 ? thickColour
                 : level > maxLevel / 3   ? mediumColour
                                          : newColour;
    recolour(cells, colour);
}

Gas* ToxicGas::makeUnit(int x, int y)
{
    return new ToxicGas(x, y, 0, newColour);
}
