// Toxic gas: rises and drifts like steam but never fades.
#pragma once

#include "world/Gas.h"

class ToxicGas final : public Gas {
public:
    static constexpr int newColour = 41;

    ToxicGas(int x, int y, int meshIndex, int colourIndex);
    void update(Neighbourhood& cells, double dt) override;
    void refreshLevelColour(Neighbourhood& cells) override;

    // Updates since the last move.
    int age = 0;

protected:
    Gas* makeUnit(int x, int y) override;
};
