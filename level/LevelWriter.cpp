/*
 * Turns a grid into level file text by mapping each cell to its code, top row first and each row
 * left to right: the order readLevelFile reads in.
 */
#include "level/LevelWriter.h"

#include "level/LevelFile.h"
#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

namespace {

int levelCode(const Element* cell)
{
    if (!cell) {
        return emptyLevelCode;
    }
    if (cell->type == ElementType::SpecialTile) {
        return static_cast<const SpecialTile*>(cell)->code;
    }
    // Materials a level file cannot hold are written as empty, so they are gone after a reload.
    return isLevelMaterial(cell->type) ? static_cast<int>(cell->type) : emptyLevelCode;
}

} // namespace

std::string levelText(const CellularMatrix& grid)
{
    std::string text;
    // Reserves about three characters per cell; longer codes simply grow the string.
    text.reserve(static_cast<size_t>(grid.getRows() * grid.getCols() * 3));
    for (int y = grid.getRows() - 1; y >= 0; --y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            text += std::to_string(levelCode(grid.getElement(x, y)));
            text += x + 1 == grid.getCols() ? '\n' : ' ';
        }
    }
    return text;
}
