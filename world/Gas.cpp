#include "world/Gas.h"

#include "core/Random.h"
#include "world/Neighbourhood.h"

namespace {

// Up, left, right, up-left, up-right.
constexpr int directionX[5] = {0, -1, 1, -1, 1};
constexpr int directionY[5] = {1, 0, 0, 1, 1};
constexpr int blocked = -2;
constexpr int empty = -1;

} // namespace

void Gas::surveyNeighbours(Neighbourhood& cells)
{
    for (int i = 0; i < 5; ++i) {
        Element* cell = cells.getElement(x + directionX[i], y + directionY[i]);
        if (!cell) {
            neighbourLevels[i] = empty;
        } else if (cell->type == type) {
            neighbourLevels[i] = static_cast<Gas*>(cell)->level;
        } else {
            neighbourLevels[i] = blocked;
        }
    }
}

// Empty cells beat cells of this gas, lower levels beat higher ones; ties go to later directions
// by successive coin flips. With the cell above blocked the answer is always 0.
int Gas::chooseDirection()
{
    const int* v = neighbourLevels;
    int r = 0;
    for (int i = 0; i < 5; ++i) {
        if (v[i] != blocked && v[i] < v[r]) {
            r = i;
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (v[i] != blocked && v[i] == v[r] && randomInt(0, 1) == 1) {
            r = i;
        }
    }
    return r;
}

// Gases only enter empty cells. The first empty cell from the chosen direction on is taken even
// when it lies outside the grid, where the move fails and the gas stays.
bool Gas::riseStep(Neighbourhood& cells)
{
    surveyNeighbours(cells);
    for (int i = chooseDirection(); i < 5; ++i) {
        int tx = x + directionX[i];
        int ty = y + directionY[i];
        if (!cells.getElement(tx, ty)) {
            cells.moveElement(this, tx, ty);
            break;
        }
    }
    return true;
}

bool Gas::spreadStep(Neighbourhood& cells)
{
    surveyNeighbours(cells);
    int r = chooseDirection();
    int tx = x + directionX[r];
    int ty = y + directionY[r];
    Element* chosen = cells.getElement(tx, ty);
    if (!chosen) {
        spreadInto(cells, tx, ty);
    } else if (chosen->isGas()) {
        mergeInto(cells, static_cast<Gas*>(chosen));
    }
    return false;
}

void Gas::spreadInto(Neighbourhood& cells, int tx, int ty)
{
    if (level == 0 || !cells.inBounds(tx, ty) || cells.getElement(tx, ty)) {
        return;
    }
    cells.setElement(tx, ty, makeUnit(tx, ty));
    setLevel(cells, level - 1);
}

void Gas::mergeInto(Neighbourhood& cells, Gas* other)
{
    int otherLevel = other->level;
    if (level > 0) {
        setLevel(cells, level - 1);
        other->setLevel(cells, otherLevel + 1);
        return;
    }
    int ox = other->x;
    int oy = other->y;
    cells.placeElement(ox, oy, nullptr);
    delete other;
    cells.moveElement(this, ox, oy);
    setLevel(cells, otherLevel + 1);
}

void Gas::setLevel(Neighbourhood& cells, int n)
{
    level = n;
    refreshLevelColour(cells);
}
