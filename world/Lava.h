// Lava: flows sluggishly, turns water to stone and sets wood alight.
#pragma once

#include "world/Liquid.h"

class Lava final : public Liquid {
public:
    Lava(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(Neighbourhood& cells, double dt) override;
    // Pooled lava counts its updates towards the next sideways attempt.
    bool restsUntilDisturbed() const override { return !pooled; }
    bool spreadStep(Neighbourhood& cells) override;
    bool fallStep(Neighbourhood& cells) override;
    void refreshLevelColour(Neighbourhood& cells) override;

    bool flowRight;
    bool lastStepDone = false;
    // Pooled updates since the last sideways attempt.
    int flowCount = 0;

protected:
    Liquid* makeUnit(int x, int y) override;

private:
    Step pooledStep(Neighbourhood& cells, bool spreading);
    void updatePooled(Neighbourhood& cells);
};
