#include "world/PaintGrain.h"

#include <cstdint>

#include "render/Palette.h"

namespace {

// Wood's grain runs along a row in streaks of this many cells, as a level's wood does.
constexpr int woodStreak = 8;

uint32_t placeHash(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

int colourOf(palette::Range range, uint32_t hash)
{
    return range.first +
           static_cast<int>(hash % static_cast<uint32_t>(range.last - range.first + 1));
}

} // namespace

int paintedColour(ElementType type, int x, int y)
{
    switch (type) {
    case ElementType::Water: return colourOf(palette::paintedWater, placeHash(x, y));
    case ElementType::Sand: return colourOf(palette::sand, placeHash(x, y));
    case ElementType::Stone: return colourOf(palette::stone, placeHash(x, y));
    case ElementType::Lava: return colourOf(palette::lava, placeHash(x, y));
    case ElementType::Wood: {
        // Each row's streaks start at a place of their own, so they do not line up in columns.
        const int shifted = x + static_cast<int>(placeHash(0, y) % woodStreak);
        return colourOf(palette::wood, placeHash(shifted / woodStreak, y));
    }
    default: return 0;
    }
}
