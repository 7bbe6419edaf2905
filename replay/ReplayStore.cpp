/*
 * Keeps replays on disk. keepAttempt writes the attempt as the next numbered attempt file, keeps a
 * copy of a player's own level file under its hash, removes the oldest attempts beyond
 * keptAttempts, replaces the level's best run when the attempt is better, then removes level
 * copies no readable replay in the folder refers to. Attempt order comes from the eight-digit
 * number in each name, not from file times. A failed write is reported on stderr and the game goes
 * on.
 */
#include "replay/ReplayStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <set>
#include <vector>

#include "core/SaveFiles.h"
#include "replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {

const std::string attemptPrefix = "attempt-";
const std::string replaySuffix = ".replay";
constexpr int attemptDigits = 8;

// A level file's name as part of a file name of ours: letters, digits, '-' and '_' only.
std::string plainName(const std::string& name)
{
    // stem drops folder and extension: "my cave!.txt" becomes "my_cave_", then at most 40
    // characters are kept.
    std::string plain = fs::path(name).stem().string();
    for (char& c : plain) {
        const bool keep = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        c = keep ? c : '_';
    }
    return plain.substr(0, 40);
}

// The number of an attempt's file, or -1 for any other file.
long attemptNumber(const fs::path& file)
{
    const std::string name = file.filename().string();
    // If the name is shorter than the suffix this wraps, but it is used only after the length
    // test, which || evaluates first.
    const size_t digitsEnd = name.size() - replaySuffix.size();
    // Exactly "attempt-", eight characters and ".replay": 23 characters in all.
    if (name.size() != attemptPrefix.size() + attemptDigits + replaySuffix.size() ||
        name.rfind(attemptPrefix, 0) != 0 ||
        name.compare(digitsEnd, std::string::npos, replaySuffix)) {
        return -1;
    }
    const std::string digits = name.substr(attemptPrefix.size(), attemptDigits);
    // Digits only, so stol meets no sign or space.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    return std::stol(digits);
}

// The attempts kept now, oldest first.
std::vector<fs::path> keptAttemptFiles()
{
    std::vector<std::pair<long, fs::path>> numbered;
    std::error_code error;
    // With an error_code, a missing folder gives no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(replayFolder(), error)) {
        if (const long number = attemptNumber(entry.path()); number >= 0) {
            numbered.emplace_back(number, entry.path());
        }
    }
    // Pairs sort by number first, so oldest means lowest number.
    std::sort(numbered.begin(), numbered.end());
    std::vector<fs::path> files;
    for (auto& [number, file] : numbered) {
        files.push_back(std::move(file));
    }
    return files;
}

fs::path nextAttemptFile(const std::vector<fs::path>& kept)
{
    // One past the highest kept, or 1 when none is kept; the modulo keeps the number within eight
    // digits.
    const long next = kept.empty() ? 1 : attemptNumber(kept.back()) + 1;
    char name[32];
    std::snprintf(name, sizeof name, "%s%0*ld%s", attemptPrefix.c_str(), attemptDigits,
                  next % 100000000, replaySuffix.c_str());
    return replayFolder() / name;
}

void pruneAttempts()
{
    std::vector<fs::path> kept = keptAttemptFiles();
    // Runs after the new attempt is written: with 11 kept and keptAttempts 10, the lowest-numbered
    // one goes.
    const size_t surplus = kept.size() > keptAttempts ? kept.size() - keptAttempts : 0;
    for (size_t k = 0; k < surplus; ++k) {
        std::error_code error;
        fs::remove(kept[k], error);
    }
}

fs::path keptLevelsFolder()
{
    return replayFolder() / "levels";
}

void keepLevelCopy(const ReplayHeader& header, const std::string& levelFile)
{
    const fs::path copy = keptLevelsFolder() / keptLevelName(header.levelHash);
    std::error_code missing;
    // Campaign levels are found by number, and an existing copy under the same hash is left as it
    // is.
    if (header.levelNumber > 0 || fs::exists(copy, missing)) {
        return;
    }
    std::string bytes;
    std::string error;
    if (!readWholeFile(levelFile, bytes, error)) {
        std::cerr << levelFile << ": cannot be kept with its replay (" << error << ")\n";
    } else if (!writeFileAtomically(copy, bytes, error)) {
        std::cerr << error << "\n";
    }
}

// Level copies that no kept replay was played on any more go.
void pruneLevelCopies()
{
    std::set<std::string> used;
    std::error_code error;
    // Best-run files end in .replay too, so the levels they were played on are kept as well.
    for (const fs::directory_entry& entry : fs::directory_iterator(replayFolder(), error)) {
        Replay replay;
        std::string unreadable;
        if (entry.path().extension() == replaySuffix &&
            readReplayFile(entry.path(), replay, unreadable)) {
            used.insert(keptLevelName(replay.header.levelHash));
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(keptLevelsFolder(), error)) {
        // Any file in levels/ whose name no readable replay yields is removed.
        if (!used.count(entry.path().filename().string())) {
            fs::remove(entry.path(), error);
        }
    }
}

void keepAsBest(const Replay& attempt)
{
    const fs::path file = bestRunFile(levelKey(attempt.header));
    Replay best;
    std::string error;
    const bool known = readReplayFile(file, best, error);
    // A best file that is missing or cannot be read counts as no best.
    if (!isBetterRun(attempt, known ? std::optional<Replay>(best) : std::nullopt)) {
        return;
    }
    if (!writeReplayFile(file, attempt, error)) {
        std::cerr << error << "\n";
    }
}

} // namespace

fs::path replayFolder()
{
    return dataFolder() / "replays";
}

std::string levelKey(const ReplayHeader& header)
{
    if (header.levelNumber > 0) {
        return "level" + std::to_string(header.levelNumber);
    }
    char hash[9];
    // Only the low 32 bits of the hash go in, as eight hex digits.
    std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(header.levelHash));
    return "file-" + plainName(header.levelName) + "-" + hash;
}

fs::path bestRunFile(const std::string& key)
{
    return replayFolder() / ("best-" + key + replaySuffix);
}

std::optional<fs::path> campaignBestRun(int levelNumber)
{
    const fs::path file = bestRunFile("level" + std::to_string(levelNumber));
    Replay best;
    std::string error;
    if (!readReplayFile(file, best, error)) {
        return std::nullopt;
    }
    return file;
}

bool isBetterRun(const Replay& run, const std::optional<Replay>& best)
{
    if (run.outcome.end != ReplayEnd::Won) {
        return false;
    }
    // A won run beats no best, a best that was not won, or a won best of more steps; on equal
    // steps the older stays.
    return !best || best->outcome.end != ReplayEnd::Won || run.outcome.steps < best->outcome.steps;
}

std::string keptLevelName(uint64_t levelHash)
{
    char name[24];
    std::snprintf(name, sizeof name, "%016llx.txt", static_cast<unsigned long long>(levelHash));
    return name;
}

void keepAttempt(const Replay& attempt, const std::string& levelFile)
{
    // The same bound decodeReplay checks, so the written file is not refused on reading for its
    // step count.
    if (attempt.steps.size() > replayMostSteps) {
        std::cerr << "An attempt of more than six hours is not kept as a replay\n";
        return;
    }
    std::string error;
    if (!writeReplayFile(nextAttemptFile(keptAttemptFiles()), attempt, error)) {
        std::cerr << error << "\n";
        return;
    }
    // After the write, so a failed write leaves no level copy; before pruneLevelCopies, so this
    // attempt's copy counts as used.
    keepLevelCopy(attempt.header, levelFile);
    pruneAttempts();
    keepAsBest(attempt);
    // Last, once the new attempt and best run are on disk and old attempts gone, so the set of
    // used copies is current.
    pruneLevelCopies();
}
