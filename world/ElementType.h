// Material numbers. They are the cell codes of level files, and their order is the density order
// in which liquids sink through one another.
#pragma once

#include <cstdint>

enum class ElementType : int32_t {
    Sand = 0,
    Stone = 3,
    ToxicGas = 8,
    Steam = 9,
    Blood = 12,
    Water = 13,
    Lava = 14,
    Wood = 16,
    Bedrock = 17,
    SpecialTile = 18,
    None = 19,
};
