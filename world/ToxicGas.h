// Toxic gas: rises and drifts like steam but never fades.
#pragma once

#include "world/Gas.h"

class ToxicGas : public Gas {
public:
    ToxicGas(int x, int y, int meshIndex, int colourIndex);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix& matrix) override;
    bool riseStep(CellularMatrix& matrix) override;
    void refreshLevelColour(CellularMatrix& matrix) override;

    int age = 0;

protected:
    Gas* makeUnit(int x, int y) override;
};
