/*
 * Finds the file a replay's level came from and accepts it only while its bytes still hash to the
 * header's value.
 */
#include "replay/ReplayLevel.h"

#include "level/LevelLibrary.h"
#include "level/LevelLoader.h"
#include "replay/ReplayStore.h"

namespace fs = std::filesystem;

std::string findReplayLevel(const ReplayHeader& header, const fs::path& replayFile,
                            std::string& error)
{
    if (header.levelNumber > 0) {
        // levelPath takes a zero-based index, hence levelNumber - 1.
        const std::string path = levelPath(header.levelNumber - 1);
        if (levelFileHash(path) == header.levelHash) {
            return path;
        }
        error = "level " + std::to_string(header.levelNumber) +
                " has changed since the replay was recorded";
        return "";
    }
    bool changed = false;
    const fs::path beside = replayFile.parent_path();
    // Looked in order: the copy kept under its hash, the file of that name beside the replay, then
    // the saved levels; the first that matches wins.
    for (const fs::path& candidate :
         {beside / "levels" / keptLevelName(header.levelHash), beside / header.levelName,
          savedLevelsFolder() / header.levelName}) {
        std::error_code missing;
        if (!fs::is_regular_file(candidate, missing)) {
            continue;
        }
        if (levelFileHash(candidate.string()) == header.levelHash) {
            return candidate.string();
        }
        // A file that exists but hashes otherwise marks the level as changed, which picks the
        // message below.
        changed = true;
    }
    error = "the level " + header.levelName +
            (changed ? " has changed since the replay was recorded"
                     : " is neither beside the replay nor among your levels");
    return "";
}
