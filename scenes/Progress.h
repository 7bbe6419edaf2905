// The player's way through the campaign: the highest level reached and the best times. Kept in
// progress.txt in the data folder and written at once whenever a level is won.
#pragma once

#include <filesystem>
#include <array>
#include <optional>
#include <string>

#include "core/KeyValueFile.h"
#include "level/LevelLoadouts.h"

// A time just played beside the best one, the time itself included.
struct TimeRecord {
    double seconds = 0;
    double best = 0;
    bool newBest = false;
};

// A time as minutes and seconds: "1:05".
std::string clockTime(double seconds);

class Progress final {
public:
    // Reads the file, telling on stderr in one line what could not be read.
    explicit Progress(std::filesystem::path file);

    // The player's own, read from the data folder on first use, and read again from another data
    // folder once XDG_DATA_HOME points elsewhere.
    static Progress& campaign();

    // The level's number from 0: the last one opened by winning the one before, 0 at first.
    int highestLevel() const { return highest; }
    std::optional<double> bestLevelTime(int levelIndex) const;
    std::optional<double> bestRunTime() const;

    // The level was won in that time: the next one is reached and a better time is kept.
    TimeRecord recordLevelWon(int levelIndex, double seconds);
    // All levels were won in one run from the first: a better time is kept.
    TimeRecord recordRun(double seconds);

private:
    TimeRecord record(const std::string& key, std::optional<double>& best, double seconds);
    std::optional<double> readBest(const std::string& key);

    KeyValueFile file;
    int highest = 0;
    std::array<std::optional<double>, levelCount> levelBests;
    std::optional<double> runBest;
};
