// Blood: sinks through water and lava, spreads a short way, and relays an electric charge.
#pragma once

#include "world/Liquid.h"

class Blood : public Liquid {
public:
    Blood(int x, int y, int meshIndex, int colourIndex, bool pooled);
    void update(CellularMatrix& matrix, double dt) override;
    bool spreadStep(CellularMatrix&) override { return true; }
    bool fallStep(CellularMatrix&) override { return true; }
    void refreshLevelColour(CellularMatrix&) override {}

    void charge();
    bool isCharged() const { return charged; }

    int sideMoves = 0;
    bool charged = false;
    double chargeDuration = 1.0;
    double chargeCooldown = 3.0;
    double chargeTimer = 0.0;

protected:
    Liquid* makeUnit(int x, int y) override;
};
