// The materials that never move: stone, indestructible bedrock, and the marker tiles of levels.
#pragma once

#include "world/Element.h"

class Stone final : public Element {
public:
    Stone(int x, int y, int meshIndex, int colourIndex)
        : Element(ElementType::Stone, x, y, meshIndex, colourIndex)
    {
    }
    bool isSolid() override { return true; }
    bool actsInTicks() const override { return false; }
    void update(Neighbourhood&, double) override {}
};

class Bedrock final : public Element {
public:
    Bedrock(int x, int y, int meshIndex, int colourIndex)
        : Element(ElementType::Bedrock, x, y, meshIndex, colourIndex)
    {
    }
    bool isSolid() override { return true; }
    bool actsInTicks() const override { return false; }
    void update(Neighbourhood&, double) override {}
};

// Marks where an object starts (codes 100 and up in level files), or an object stamped into the
// grid for one step so that the simulation sees it as solid.
class SpecialTile final : public Element {
public:
    static constexpr int markerColour = 53;

    SpecialTile(int code, int x, int y, int meshIndex)
        : Element(ElementType::SpecialTile, x, y, meshIndex, markerColour), code(code)
    {
    }
    bool isSolid() override { return true; }
    bool actsInTicks() const override { return false; }
    void update(Neighbourhood&, double) override {}

    int code;
};
