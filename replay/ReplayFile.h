// The replay file: a small binary file of the header, the steps as runs of equal actions, the
// checkpoints and the outcome, closed by a hash of all of it. Reading checks every field, so a
// damaged, cut-short or foreign file is refused with one line, never half read.
#pragma once

#include <filesystem>
#include <string>

#include "replay/Replay.h"

constexpr uint16_t replayFormatVersion = 1;
// Six hours of play: far more than any level takes, and a bound on what a file can make us hold
// (about 15 MB of steps).
constexpr uint32_t replayMostSteps = 6 * 60 * 60 * 60;

std::string encodeReplay(const Replay& replay);
// False, with the reason in `error`, when bytes are not a whole replay of this format version.
bool decodeReplay(const std::string& bytes, Replay& replay, std::string& error);

// The same for a file; the error names the file.
bool readReplayFile(const std::filesystem::path& file, Replay& replay, std::string& error);
// Written atomically; the error names the file.
bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);
