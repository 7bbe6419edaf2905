/*
 * Copies a grid into a run-length list of cells in row order, with x changing fastest, and
 * rebuilds the grid from that list. The constructor merges each cell into the run before it when
 * all five fields match. restore walks the runs, stepping x and wrapping to the next row at cols,
 * and builds an element for each non-empty cell.
 */
#include "editor/WorldSnapshot.h"

#include "world/CellularMatrix.h"
#include "world/ElementFactory.h"
#include "world/StaticSolids.h"

namespace {
constexpr int32_t emptyCode = -1;
}

WorldSnapshot::WorldSnapshot(const CellularMatrix& grid) : cols(grid.getCols()), rows(grid.getRows())
{
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const Cell cell = cellAt(grid, x, y);
            // Runs cross row ends, so an empty grid of 240 by 150 becomes a single run of length
            // 36000.
            if (!runs.empty() && runs.back().cell == cell) {
                ++runs.back().length;
            } else {
                runs.push_back({cell, 1});
            }
        }
    }
}

WorldSnapshot::Cell WorldSnapshot::cellAt(const CellularMatrix& grid, int x, int y)
{
    const Element* element = grid.getElement(x, y);
    if (!element) {
        // An empty cell stores -1 with zero mesh and colours, so all empty cells compare equal and
        // merge.
        return {emptyCode, false, 0, 0, 0};
    }
    const bool marker = element->type == ElementType::SpecialTile;
    // The marker flag keeps a marker's code from being read back as a material type.
    const int32_t code = marker ? static_cast<const SpecialTile*>(element)->code
                                : static_cast<int32_t>(element->type);
    return {code, marker, static_cast<uint8_t>(element->meshIndex),
            static_cast<uint8_t>(element->colourIndex),
            static_cast<uint8_t>(grid.getColourIndex(x, y))};
}

bool WorldSnapshot::restore(CellularMatrix& grid) const
{
    // The size is checked before anything is cleared, so a mismatch leaves the grid as it was.
    if (grid.getCols() != cols || grid.getRows() != rows) {
        return false;
    }
    // The grid and its colours are both cleared, because the loop below sets an element and a
    // colour only on cells that were filled.
    grid.clear();
    grid.clearColours();
    int x = 0;
    int y = 0;
    for (const Run& run : runs) {
        for (uint32_t i = 0; i < run.length; ++i) {
            const Cell& cell = run.cell;
            Element* element = nullptr;
            if (cell.marker) {
                element = new SpecialTile(cell.code, x, y, cell.mesh);
            } else if (cell.code != emptyCode) {
                element = makeElement(static_cast<ElementType>(cell.code), x, y, cell.colour,
                                      cell.mesh, true);
            }
            if (element) {
                grid.setElement(x, y, element);
                grid.setCellColour(x, y, cell.shownColour);
            }
            // x wraps at cols and y moves down one row, matching the order in which the
            // constructor read the cells.
            if (++x == cols) {
                x = 0;
                ++y;
            }
        }
    }
    return true;
}
