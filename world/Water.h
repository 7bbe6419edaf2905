// Water: flows, puts out fire, turns lava to stone, and carries an electric charge.
#pragma once

#include "world/ElectricCharge.h"
#include "world/Liquid.h"

class Water final : public Liquid {
public:
    Water(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix& matrix) override;
    bool fallStep(CellularMatrix& matrix) override;
    void refreshLevelColour(CellularMatrix& matrix) override;

    // Starts a charge unless the cell is charged or still cooling down.
    void charge() { electric.arm(); }
    bool isCharged() const { return electric.charged; }

    bool flowRight;
    bool lastStepDone = false;
    int flowCount = 0;
    ElectricCharge electric;

protected:
    Liquid* makeUnit(int x, int y) override;

private:
    Step pooledStep(CellularMatrix& matrix, bool spreading);
    void updatePooled(CellularMatrix& matrix);
    void updateCharge(CellularMatrix& matrix, double dt);
};
