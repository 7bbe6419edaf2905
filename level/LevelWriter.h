// Writes a world in the level file format the game loads: one line per row, the top row first,
// the cells' codes separated by single spaces.
#pragma once

#include <string>

class CellularMatrix;

// The codes of the whole grid as they stand: a material's number, a marker's code, and -1 for an
// empty cell or one whose material a level file cannot hold (blood, steam, toxic gas).
std::string levelText(const CellularMatrix& grid);
