/*
 * Reads and writes the NAME.cfg beside a level, mapping its title, left and right keys to
 * LevelSettings through KeyValueFile. Reading starts from the struct's defaults and overrides only
 * the keys present. Pistol names go through weaponByName, and only the first bad value found
 * becomes the single stderr line.
 */
#include "level/LevelSettings.h"

#include <iostream>
#include <system_error>

#include "core/KeyValueFile.h"

namespace {

// The pistol named by the key, the fallback when the key is missing; a name that is no pistol is
// told in the problem line.
int readPistol(const KeyValueFile& file, const char* key, int fallback, std::string& problem)
{
    const std::string* name = file.find(key);
    if (!name) {
        return fallback;
    }
    // The name weaponName gives for -1 stands for an empty button and is accepted before the
    // lookup.
    if (*name == weaponName(-1)) {
        return -1;
    }
    const int weapon = weaponByName(*name);
    // Only the first bad key is kept, so a bad left hides a bad right.
    if (weapon < 0 && problem.empty()) {
        problem = std::string(key) + " = " + *name +
                  " is no pistol (normal, rocket, laser, lava, tazer, none)";
    }
    return weapon < 0 ? fallback : weapon;
}

} // namespace

std::filesystem::path levelSettingsPath(const std::filesystem::path& levelFile)
{
    // A copy, since replace_extension changes the path in place: level-1.txt gives level-1.cfg.
    std::filesystem::path settings = levelFile;
    return settings.replace_extension(".cfg");
}

std::optional<LevelSettings> readLevelSettings(const std::filesystem::path& levelFile)
{
    const std::filesystem::path path = levelSettingsPath(levelFile);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    const KeyValueFile file(path);
    file.reportProblems();
    LevelSettings settings;
    if (const std::string* title = file.find("title")) {
        settings.title = *title;
    }
    std::string problem;
    settings.loadout.left = readPistol(file, "left", settings.loadout.left, problem);
    settings.loadout.right = readPistol(file, "right", settings.loadout.right, problem);
    // Both buttons empty is replaced by the whole default loadout. This is reported unless a bad
    // name already was.
    if (settings.loadout.left < 0 && settings.loadout.right < 0) {
        settings.loadout = LevelSettings{}.loadout;
        problem = problem.empty() ? "no pistol on either button" : problem;
    }
    if (!problem.empty()) {
        std::cerr << "grainfire: " << path.string() << ": " << problem << "\n";
    }
    return settings;
}

bool writeLevelSettings(const std::filesystem::path& levelFile, const LevelSettings& settings)
{
    KeyValueFile file(levelSettingsPath(levelFile));
    file.set("title", settings.title);
    file.set("left", weaponName(settings.loadout.left));
    file.set("right", weaponName(settings.loadout.right));
    return file.save();
}
