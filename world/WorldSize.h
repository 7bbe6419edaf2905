// The size of the world every scene plays in: 240 columns by 150 rows of 6-pixel cells, which fill
// the 1440 x 900 logical window exactly.
#pragma once

#include "core/engine/AEMath.h"

namespace world {

constexpr int cellSize = 6;
constexpr int columns = 240;
constexpr int rows = 150;
constexpr int widthPx = columns * cellSize;
constexpr int heightPx = rows * cellSize;
constexpr float width = static_cast<float>(widthPx);
constexpr float height = static_cast<float>(heightPx);

// The sandbox's large world, drawn shrunk to fit the same window (a cell a little over 2 pixels).
// Level files are always of the standard size.
constexpr int largeColumns = 612;
constexpr int largeRows = 384;
// The sandbox's giant world: a cell is less than a pixel until the view zooms in.
constexpr int giantColumns = 2048;
constexpr int giantRows = 1152;

// The centre of cell (x, y) in world pixels.
constexpr AEVec2 cellCentre(int x, int y)
{
    return {static_cast<float>(x * cellSize + cellSize / 2), static_cast<float>(y * cellSize + cellSize / 2)};
}

} // namespace world
