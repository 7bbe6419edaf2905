// A grain that falls, slides off heaps and sinks through liquids and gases.
#pragma once

#include "world/Element.h"

class Sand : public Element {
public:
    Sand(int x, int y, int meshIndex, int colourIndex);
    bool isSolid() override { return true; }
    bool isMovable() override { return true; }
    void update(Neighbourhood& cells, double dt) override;
    bool restsUntilDisturbed() const override { return true; }
};
