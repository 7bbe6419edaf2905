// The size of the world every scene plays in: 240 columns by 150 rows of 6-pixel cells, which fill
// the 1440 x 900 logical window exactly.
#pragma once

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

} // namespace world
