// The level a replay was played on, found again: a level of the campaign, or the player's own level
// file: the copy kept with the replays (ReplayStore), or the file of its name beside the replay or
// among the saved levels. Only those folders are looked in, and the file must still hold what it
// held when the replay was recorded.
#pragma once

#include <filesystem>
#include <string>

#include "replay/Replay.h"

// The level file's path; empty, with the reason in `error`, when it is missing or has changed.
std::string findReplayLevel(const ReplayHeader& header, const std::filesystem::path& replayFile,
                            std::string& error);
