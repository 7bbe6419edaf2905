#include "world/Gas.h"

#include "world/CellularMatrix.h"
#include "world/Random.h"

namespace {

// Up, left, right, up-left, up-right.
constexpr int directionX[5] = {0, -1, 1, -1, 1};
constexpr int directionY[5] = {1, 0, 0, 1, 1};
constexpr int blocked = -2;
constexpr int empty = -1;

} // namespace

void Gas::surveyNeighbours(CellularMatrix& matrix)
{
    for (int i = 0; i < 5; ++i) {
        Element* cell = matrix.getElement(x + directionX[i], y + directionY[i]);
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
bool Gas::riseStep(CellularMatrix& matrix)
{
    surveyNeighbours(matrix);
    for (int i = chooseDirection(); i < 5; ++i) {
        int tx = x + directionX[i];
        int ty = y + directionY[i];
        if (!matrix.getElement(tx, ty)) {
            matrix.moveElement(this, tx, ty);
            break;
        }
    }
    return true;
}

bool Gas::spreadStep(CellularMatrix& matrix)
{
    surveyNeighbours(matrix);
    int r = chooseDirection();
    int tx = x + directionX[r];
    int ty = y + directionY[r];
    Element* chosen = matrix.getElement(tx, ty);
    if (!chosen) {
        spreadInto(matrix, tx, ty);
    } else if (chosen->isGas()) {
        mergeInto(matrix, static_cast<Gas*>(chosen));
    }
    return false;
}

void Gas::spreadInto(CellularMatrix& matrix, int tx, int ty)
{
    if (level == 0 || !matrix.inBounds(tx, ty) || matrix.getElement(tx, ty)) {
        return;
    }
    matrix.setElement(tx, ty, makeUnit(tx, ty));
    setLevel(matrix, level - 1);
}

void Gas::mergeInto(CellularMatrix& matrix, Gas* other)
{
    int otherLevel = other->level;
    if (level > 0) {
        setLevel(matrix, level - 1);
        other->setLevel(matrix, otherLevel + 1);
        return;
    }
    int ox = other->x;
    int oy = other->y;
    matrix.placeElement(ox, oy, nullptr);
    delete other;
    matrix.moveElement(this, ox, oy);
    setLevel(matrix, otherLevel + 1);
}

void Gas::setLevel(CellularMatrix& matrix, int n)
{
    level = n;
    refreshLevelColour(matrix);
}
