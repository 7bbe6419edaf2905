// Loading a level file into a world.
#pragma once

#include <string>

class CellularMatrix;

// Replaces the grid's whole content with the level file's cells; false when the file cannot be
// opened (the grid is then left as it was). The path is opened as given.
bool loadLevel(CellularMatrix& grid, const std::string& path);

// "Assets/Levels/out-level" + (levelNumber + 1) + ".txt"
std::string levelPath(int levelNumber);
