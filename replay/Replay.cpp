/*
 * Small helpers around a replay: the version that records, the hash of a level file's bytes, and
 * the one-line text of how an attempt ended.
 */
#include "replay/Replay.h"

#include <cstdio>

#include "replay/Fnv1a.h"
#include "core/SaveFiles.h"

const char* gameVersion()
{
    return GRAINFIRE_VERSION;
}

uint64_t levelFileHash(const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!readWholeFile(path, bytes, error)) {
        return 0;
    }
    Fnv1a hash;
    hash.add(std::string_view(bytes));
    return hash.value();
}

const char* replayEndName(ReplayEnd end)
{
    switch (end) {
    case ReplayEnd::Won: return "won";
    case ReplayEnd::Died: return "died";
    default: return "left";
    }
}

std::string describeOutcome(const ReplayOutcome& outcome)
{
    char hash[17];
    // Sixteen hex digits with leading zeros; the 17-byte buffer holds them and the closing null.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(outcome.worldHash));
    return std::string(replayEndName(outcome.end)) + " after " + std::to_string(outcome.steps) +
           " steps with " + std::to_string(outcome.heartsLeft) + " hearts, world " + hash;
}
