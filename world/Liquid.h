// Water, lava and blood. A cell flows cell by cell (cellular flow), or, when painted in the
// sandbox, holds one or two units and levels out with its neighbours (pooled flow).
#pragma once

#include "world/Element.h"

class Liquid : public Element {
public:
    bool isLiquid() override { return true; }
    bool isMovable() override { return true; }

    // Pooled sideways step; true when the cell is done for this update.
    virtual bool spreadStep(CellularMatrix& matrix) = 0;
    // Pooled falling step; true when the cell is done for this update.
    virtual bool fallStep(CellularMatrix& matrix) = 0;
    // Recolours the cell after its level changed.
    virtual void refreshLevelColour(CellularMatrix& matrix) = 0;

    void setLevel(CellularMatrix& matrix, int n);
    // Combines this cell with the neighbouring cell `other` of the same kind.
    void mergeInto(CellularMatrix& matrix, Liquid* other);
    // Creates a one-unit cell of this kind at (x, y) if that cell is free and in the grid.
    void spreadInto(CellularMatrix& matrix, int x, int y);
    // Lava meets water: both cells turn to stone (with steam above in pooled flow).
    void react(CellularMatrix& matrix, int dx, int dy);

    // Extra units held in pooled flow (a cell holds level + 1 units).
    int level = 0;
    bool pooled = true;

protected:
    Liquid(ElementType type, int x, int y, int meshIndex, int colourIndex, bool pooled)
        : Element(type, x, y, meshIndex, colourIndex), pooled(pooled)
    {
    }
    // A new one-unit pooled cell of this kind, for spreadInto.
    virtual Liquid* makeUnit(int x, int y) = 0;
};
