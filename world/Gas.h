// Steam and toxic gas: rise into empty cells and drift under ceilings.
#pragma once

#include "world/Element.h"

class Gas : public Element {
public:
    bool isGas() override { return true; }
    bool isMovable() override { return true; }

    // Shares units with the surrounding cells; used when level > 0.
    virtual bool spreadStep(Neighbourhood& cells);
    // Moves into an empty cell above or beside; used when level is 0.
    virtual bool riseStep(Neighbourhood& cells);
    virtual void refreshLevelColour(Neighbourhood& cells) = 0;

    // Looks at up, left, right, up-left, up-right: -1 empty, the level of a gas of this kind, -2
    // anything else.
    void surveyNeighbours(Neighbourhood& cells);
    // Index of the direction to go: the lowest survey value, ties broken by coin flips.
    int chooseDirection();
    void spreadInto(Neighbourhood& cells, int x, int y);
    void mergeInto(Neighbourhood& cells, Gas* other);
    void setLevel(Neighbourhood& cells, int n);

    int neighbourLevels[5] = {-2, -2, -2, -2, -2};
    int level = 0;

protected:
    Gas(ElementType type, int x, int y, int meshIndex, int colourIndex)
        : Element(type, x, y, meshIndex, colourIndex)
    {
    }
    // A new cell of this kind holding one unit, for spreadInto.
    virtual Gas* makeUnit(int x, int y) = 0;
};
