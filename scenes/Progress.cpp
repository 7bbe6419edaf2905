/*
 * Loads campaign progress from a key-value file, keeps the highest level and best times in memory,
 * and saves the file on every recorded win or run. Values are clamped when read, and the clamped
 * ones are written back at once. A best time that is 0 or missing reads as no time. campaign()
 * keeps one shared instance.
 */
#include "scenes/Progress.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/SaveFiles.h"

namespace {

// A hundred hours; a time of 0 is no time at all, as if the key were not there.
constexpr double longestTime = 360000;
constexpr const char* runKey = "run_best_seconds";

// Index 0 becomes "level1_best_seconds".
std::string levelKey(int levelIndex)
{
    return "level" + std::to_string(levelIndex + 1) + "_best_seconds";
}

std::string secondsText(double seconds)
{
    // Stored to two decimals: 65.237 is written as "65.24".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

} // namespace

std::string clockTime(double seconds)
{
    // Seconds are truncated, not rounded: 125.9 gives "2:05".
    const int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

Progress::Progress(std::filesystem::path path) : file(std::move(path))
{
    // Stored counting from 1 and clamped to 1..levelCount, but kept here counting from 0.
    highest = static_cast<int>(file.number("highest_level", 1, 1, levelCount)) - 1;
    for (int level = 0; level < levelCount; ++level) {
        levelBests[level] = readBest(levelKey(level));
    }
    runBest = readBest(runKey);
    file.reportProblems();
    file.saveClampedValues();
}

Progress& Progress::campaign()
{
    static std::unique_ptr<Progress> progress;
    const std::filesystem::path file = dataFolder() / "progress.txt";
    // A new instance replaces the old one when the data folder's path differs from the one it was
    // read from.
    if (!progress || progress->file.path() != file) {
        progress = std::make_unique<Progress>(file);
    }
    return *progress;
}

std::optional<double> Progress::readBest(const std::string& key)
{
    const double seconds = file.number(key, 0, 0, longestTime);
    // 0 is both the default for a missing key and the lower clamp, so either one reads as no time.
    return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

std::optional<double> Progress::bestLevelTime(int levelIndex) const
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        return std::nullopt;
    }
    return levelBests[levelIndex];
}

std::optional<double> Progress::bestRunTime() const
{
    return runBest;
}

TimeRecord Progress::record(const std::string& key, std::optional<double>& best, double seconds)
{
    // A tie is not a new best.
    const bool newBest = !best || seconds < *best;
    if (newBest) {
        best = seconds;
        file.set(key, secondsText(seconds));
    }
    // best holds a value here, either from before or just set.
    return {seconds, *best, newBest};
}

TimeRecord Progress::recordLevelWon(int levelIndex, double seconds)
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        // Out-of-range levels store nothing, and the time counts as its own best.
        return {seconds, seconds, false};
    }
    // Winning index 2 opens index 3. Winning the last level leaves highest at levelCount - 1, and
    // max keeps it from ever going down.
    highest = std::max(highest, std::min(levelIndex + 1, levelCount - 1));
    file.set("highest_level", std::to_string(highest + 1));
    const TimeRecord result = record(levelKey(levelIndex), levelBests[levelIndex], seconds);
    // The file is saved on every win, even without a new best, since highest_level was just set.
    file.save();
    return result;
}

TimeRecord Progress::recordRun(double seconds)
{
    const TimeRecord result = record(runKey, runBest, seconds);
    file.save();
    return result;
}
