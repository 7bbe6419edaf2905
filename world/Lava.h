// Lava: flows sluggishly, turns water to stone and sets wood alight.
#pragma once

#include "world/Liquid.h"

class Lava final : public Liquid {
public:
    Lava(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix& matrix) override;
    bool fallStep(CellularMatrix& matrix) override;
    void refreshLevelColour(CellularMatrix& matrix) override;

    bool flowRight;
    bool lastStepDone = false;
    // Pooled updates since the last sideways attempt.
    int flowCount = 0;

protected:
    Liquid* makeUnit(int x, int y) override;

private:
    Step pooledStep(CellularMatrix& matrix, bool spreading);
    void updatePooled(CellularMatrix& matrix);
};
