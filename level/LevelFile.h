// Reading a level file: whitespace-separated integer codes, the top row first, each row from left
// to right. -1 is an empty cell, a material's number one cell of it, a piece's marker
// code (level/LevelPieceTable.inc) its marker.
#pragma once

#include <string>
#include <vector>

#include "world/ElementType.h"

constexpr int emptyLevelCode = -1;

// Sand, stone, water, lava, wood and bedrock: the materials a level file holds.
bool isLevelMaterial(ElementType type);

struct LevelFile {
    bool opened = false;
    // One code a cell in reading order; emptyLevelCode where the file holds none, or one the game
    // does not know.
    std::vector<int> codes;
    // What was wrong with the file, one line each, without the path.
    std::vector<std::string> problems;
};

// Reads the codes of a world of columns x rows cells. A file that ends early or holds something
// that is no integer keeps the codes read so far. A number the format cannot hold (below -1, or
// beyond what an int holds) or a code of no known material or piece leaves its cell empty, and the
// first one is named with its cell.
LevelFile readLevelFile(const std::string& path, int columns, int rows);
