// What a level of the player's own keeps beside its cells: its title and the pistols it is played
// with, in a small `key = value` file of the same name (NAME.cfg beside NAME.txt) that a person
// can read and edit. A level saved before levels kept them has no such file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "objects/Weapons.h"

struct LevelSettings {
    std::string title;
    Loadout loadout{NormalPistol, -1};
};

std::filesystem::path levelSettingsPath(const std::filesystem::path& levelFile);

// The settings beside the level file; none when there is no such file. A file that cannot be read
// or holds a value the game does not know is told on stderr in one line, and what could be read
// is kept (an unknown pistol leaves that button as the default has it).
std::optional<LevelSettings> readLevelSettings(const std::filesystem::path& levelFile);
// Writes the settings beside the level file, keeping the file's comments and other keys, through
// an atomic write; false (after one line on stderr) when it could not be written.
bool writeLevelSettings(const std::filesystem::path& levelFile, const LevelSettings& settings);
