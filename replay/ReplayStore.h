// The replays the game keeps in $XDG_DATA_HOME/grainfire/replays: the last few attempts, whatever
// their end, and for each level its best run, the won attempt of fewest steps. A level file played
// there (a --play file, or the editor's world, which is gone once played) is kept beside them in
// levels/, named by its hash, for as long as a kept replay was played on it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "replay/Replay.h"

constexpr int keptAttempts = 10;

std::filesystem::path replayFolder();

// The name a level's replays go by: "level3" for the campaign, "file-NAME-HASH" for a level file.
std::string levelKey(const ReplayHeader& header);
// Where the best run of the level with that key is kept.
std::filesystem::path bestRunFile(const std::string& key);
// The best run of the campaign level (1 to levelCount), when one is kept and can be read.
std::optional<std::filesystem::path> campaignBestRun(int levelNumber);

// Whether run is better than the best kept so far (none, or one that cannot be read).
bool isBetterRun(const Replay& run, const std::optional<Replay>& best);

// The name of a kept copy of the level file with that hash, in the levels folder beside replays.
std::string keptLevelName(uint64_t levelHash);

// Keeps the attempt, played on levelFile, as the newest of the last attempts, dropping the oldest
// beyond keptAttempts, and as its level's best run when it is better. A folder that cannot be
// written gives one line on stderr; the game goes on.
void keepAttempt(const Replay& attempt, const std::string& levelFile);
