// Steam from lava meeting water: rises, drifts and fades after 500 updates.
#pragma once

#include "world/Gas.h"

class Steam : public Gas {
public:
    Steam(int x, int y, int meshIndex, int colourIndex);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix& matrix) override;
    bool riseStep(CellularMatrix& matrix) override;
    void refreshLevelColour(CellularMatrix& matrix) override;

    int age = 0;

protected:
    Gas* makeUnit(int x, int y) override;
};
