// Water: flows, puts out fire, turns lava to stone, and carries an electric charge.
#pragma once

#include "world/Liquid.h"

class Water : public Liquid {
public:
    Water(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix& matrix) override;
    bool fallStep(CellularMatrix& matrix) override;
    void refreshLevelColour(CellularMatrix& matrix) override;

    // Starts a charge unless the cell is charged or still cooling down.
    void charge();
    bool isCharged() const { return charged; }

    bool flowRight;
    bool lastStepDone = false;
    int flowCount = 0;
    int sideMoves = 0;
    bool charged = false;
    double chargeDuration = 1.0;
    double chargeCooldown = 3.0;
    double chargeTimer = 0.0;

protected:
    Liquid* makeUnit(int x, int y) override;
};
