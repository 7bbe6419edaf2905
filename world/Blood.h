// Blood: sinks through water and lava, spreads a short way, and relays an electric charge.
#pragma once

#include "world/ElectricCharge.h"
#include "world/Liquid.h"

class Blood final : public Liquid {
public:
    Blood(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(Neighbourhood& cells, double dt) override;
    // Pooled blood does nothing at all; flowing blood winds a charge down.
    bool restsUntilDisturbed() const override { return pooled || electric.idle(); }
    // Blood has no pooled behaviour.
    bool spreadStep(Neighbourhood&) override { return true; }
    bool fallStep(Neighbourhood&) override { return true; }
    void refreshLevelColour(Neighbourhood&) override {}

    void charge() { electric.arm(); }
    bool isCharged() const { return electric.charged; }

    ElectricCharge electric;

protected:
    Liquid* makeUnit(int x, int y) override;
};
