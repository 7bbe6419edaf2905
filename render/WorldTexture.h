// The grid's colours as the pixels of the world texture: RGBA, one texel per cell, top row first.
#pragma once

#include <cstring>
#include <vector>

#include "core/engine/AETypes.h"
#include "world/CellularMatrix.h"

// Grid row y becomes pixel row (rows - 1 - y), so the first pixel row is the top of the world.
inline void copyGridPixels(const CellularMatrix& grid, std::vector<u8>& pixels)
{
    const int rows = grid.getRows();
    const int cols = grid.getCols();
    pixels.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols) * 4);
    for (int y = 0; y < rows; ++y) {
        u8* row = pixels.data() + static_cast<size_t>(rows - 1 - y) * static_cast<size_t>(cols) * 4;
        for (int x = 0; x < cols; ++x) {
            const uint32_t colour = grid.getColour(x, y);
            std::memcpy(row + static_cast<size_t>(x) * 4, &colour, 4);
        }
    }
}
