/*
 * Manages the player's saved levels by name: it maps names to NAME.txt under the data folder's
 * levels folder, checks names, lists them from the folder, labels them from their settings file,
 * checks that they can be played, and saves them. levelNameProblem is the single gate on names.
 * savedLevelNames filters folder entries through it, and saveLevel refuses to write without
 * passing it, so no listed or saved name can contain a path separator.
 */
#include "level/LevelLibrary.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "core/SaveFiles.h"
#include "level/LevelFile.h"
#include "level/LevelPieces.h"
#include "level/LevelSettings.h"
#include "level/LevelWriter.h"
#include "world/WorldSize.h"

namespace fs = std::filesystem;

namespace {

// Counted in chars: a 40-character name passes and a 41-character one fails.
constexpr size_t longestName = 40;

// Plain ASCII ranges only, so accented letters, spaces, '.' and '/' are all rejected.
bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

} // namespace

fs::path savedLevelsFolder()
{
    return dataFolder() / "levels";
}

fs::path savedLevelPath(const std::string& name)
{
    return savedLevelsFolder() / (name + ".txt");
}

std::string levelNameProblem(const std::string& name)
{
    if (name.empty()) {
        return "Type a name for the level.";
    }
    if (name.size() > longestName) {
        return "A name can have at most " + std::to_string(longestName) + " characters.";
    }
    if (!std::all_of(name.begin(), name.end(), isNameCharacter)) {
        return "Use only letters, digits, - and _ in the name.";
    }
    return "";
}

// Counts up from 1 against a single snapshot of the folder listing; with level-1 and level-3
// saved, it returns level-2.
std::string firstFreeLevelName()
{
    const std::vector<std::string> taken = savedLevelNames();
    for (int number = 1;; ++number) {
        std::string name = "level-" + std::to_string(number);
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) {
            return name;
        }
    }
}

std::vector<std::string> savedLevelNames()
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing or unreadable folder, or a failed step, sets error and ends the loop, giving an
    // empty or partial list instead of throwing.
    for (fs::directory_iterator entry(savedLevelsFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& file = entry->path();
        std::string name = file.stem().string();
        if (file.extension() == ".txt" && levelNameProblem(name).empty()) {
            names.push_back(std::move(name));
        }
    }
    // Plain string order, so level-10 sorts before level-2.
    std::sort(names.begin(), names.end());
    return names;
}

std::string savedLevelLabel(const std::string& name)
{
    const std::optional<LevelSettings> settings = readLevelSettings(savedLevelPath(name));
    // A title "Dunes" on level-1 gives "Dunes  (level-1)", with two spaces. No settings file or an
    // empty title gives the bare name.
    return settings && !settings->title.empty() ? settings->title + "  (" + name + ")" : name;
}

std::string savedLevelProblem(const std::string& name)
{
    // Read at the game's world size; the file's problems list is ignored here, and only opening
    // plus holding a start and an exit decide.
    const LevelFile level =
        readLevelFile(savedLevelPath(name).string(), world::columns, world::rows);
    if (!level.opened) {
        return name + " could not be opened.";
    }
    const std::string missing = missingPieces(level.codes);
    return missing.empty() ? "" : name + " lacks " + missing + ", so it cannot be played.";
}

bool saveLevel(const std::string& name, const CellularMatrix& grid, std::string& error)
{
    error = levelNameProblem(name);
    // The name is checked first; a bad name short-circuits the write, and its problem is what gets
    // reported.
    if (error.empty() && writeFileAtomically(savedLevelPath(name), levelText(grid), error)) {
        return true;
    }
    std::cerr << "The level was not saved: " << error << "\n";
    return false;
}
