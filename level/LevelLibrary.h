// The player's own levels: files NAME.txt in the levels folder of the game's data folder, and the
// names they may have.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CellularMatrix;

std::filesystem::path savedLevelsFolder();
std::filesystem::path savedLevelPath(const std::string& name);

// Why a name cannot be a level's name, in plain words, or an empty string when it can. Only
// letters, digits, '-' and '_' are allowed, so a name never leaves the levels folder.
std::string levelNameProblem(const std::string& name);
// "level-1", or the first of "level-2", "level-3", ... that no saved level has yet.
std::string firstFreeLevelName();
// The names of the saved levels, sorted; files with names the game would not give are skipped.
std::vector<std::string> savedLevelNames();

// What the level lists show for the saved level NAME: its title beside the name, or the name
// alone when it has no title.
std::string savedLevelLabel(const std::string& name);

// Why the saved level NAME cannot be played, in plain words, or an empty string when it can: it
// needs to open and to hold a start and an exit.
std::string savedLevelProblem(const std::string& name);

// Writes the world as the level NAME, replacing the old file only once the new one is whole. On
// failure the reason goes to `error`, and to stderr.
bool saveLevel(const std::string& name, const CellularMatrix& grid, std::string& error);
