// Steam from lava meeting water: rises, drifts and fades after 500 updates.
#pragma once

#include "render/Palette.h"
#include "world/Gas.h"

class Steam final : public Gas {
public:
    static constexpr int newColour = palette::steam;

    Steam(int x, int y, int meshIndex, int colourIndex);
    void update(Neighbourhood& cells, double dt) override;
    void refreshLevelColour(Neighbourhood& cells) override;

    // Updates so far; steam moves on every fifth and is gone at the 500th.
    int age = 0;

protected:
    Gas* makeUnit(int x, int y) override;
};
