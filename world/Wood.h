// Wood: a solid that catches fire from lava, spreads it, goes out in water and burns away.
#pragma once

#include "world/Element.h"

class Wood : public Element {
public:
    Wood(int x, int y, int meshIndex, int colourIndex);
    bool isSolid() override { return true; }
    void update(CellularMatrix& matrix, double dt) override;

    bool isBurning() const { return burning; }
    void ignite() { burning = true; }

    bool burning = false;
    float burnTime;
    float burnTimer = 0.0f;
};
