// Wood: a solid that catches fire from lava, spreads it, goes out in water and burns away.
#pragma once

#include "world/Element.h"

class Wood final : public Element {
public:
    static constexpr int burningColour = 14;
    static constexpr int quenchedColour = 30;

    Wood(int x, int y, int meshIndex, int colourIndex);
    bool isSolid() override { return true; }
    void update(Neighbourhood& cells, double dt) override;
    // Unlit wood only draws beside lava, and a draw keeps it awake anyway.
    bool restsUntilDisturbed() const override { return !burning; }

    bool isBurning() const { return burning; }
    void ignite() { burning = true; }

    bool burning = false;
    // Seconds of burning before the cell is gone.
    float burnTime;
    // Seconds burnt so far; kept when the fire is put out.
    float burnTimer = 0.0f;

private:
    // A neighbour of the given type in the fire's direction order, or null.
    Element* neighbourOfType(Neighbourhood& cells, ElementType wanted) const;
    void catchFireFromLava(Neighbourhood& cells);
    void spreadFire(Neighbourhood& cells);
};
