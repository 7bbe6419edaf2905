// Water: flows, puts out fire, turns lava to stone, and carries an electric charge.
#pragma once

#include "world/ElectricCharge.h"
#include "world/Liquid.h"

class Water final : public Liquid {
public:
    Water(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(Neighbourhood& cells, double dt) override;
    // Pooled water counts its steps towards a new side even when it does not move.
    bool restsUntilDisturbed() const override { return !pooled && electric.idle(); }
    bool spreadStep(Neighbourhood& cells) override;
    bool fallStep(Neighbourhood& cells) override;
    void refreshLevelColour(Neighbourhood& cells) override;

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
    Step pooledStep(Neighbourhood& cells, bool spreading);
    void updatePooled(Neighbourhood& cells);
    void updateCharge(Neighbourhood& cells, double dt);
};
