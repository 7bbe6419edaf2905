#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <fstream>

#include "replay/ReplayFile.h"
#include "replay/ReplayLevel.h"
#include "replay/ReplayStore.h"

namespace fs = std::filesystem;

namespace {

Replay attempt(int level, ReplayEnd end, int steps)
{
    Replay replay;
    replay.header.levelNumber = level;
    replay.header.seed = static_cast<uint64_t>(steps);
    replay.steps.resize(static_cast<size_t>(steps));
    replay.checkpoints.resize(static_cast<size_t>(steps / replayCheckpointSteps));
    replay.outcome = {end, steps, 3, 0};
    return replay;
}

std::set<std::string> keptFiles()
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(replayFolder())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

int bestSteps(const std::string& key)
{
    Replay best;
    std::string error;
    EXPECT_TRUE(readReplayFile(bestRunFile(key), best, error)) << error;
    return best.outcome.steps;
}

} // namespace

TEST(ReplayStoreTest, TheLastAttemptsAreKeptAndOlderOnesPruned)
{
    for (int k = 1; k <= keptAttempts + 3; ++k) {
        keepAttempt(attempt(1, ReplayEnd::Left, k), "");
    }
    const std::set<std::string> kept = keptFiles();
    // No run was won, so no best run is kept beside them.
    EXPECT_EQ(kept.size(), static_cast<size_t>(keptAttempts));
    EXPECT_EQ(kept.count("attempt-00000003.replay"), 0u);
    EXPECT_EQ(kept.count("attempt-00000004.replay"), 1u);
    EXPECT_EQ(kept.count("attempt-00000013.replay"), 1u);
    // A restart of the game goes on numbering after the newest kept.
    keepAttempt(attempt(1, ReplayEnd::Died, 5), "");
    EXPECT_EQ(keptFiles().count("attempt-00000014.replay"), 1u);
}

TEST(ReplayStoreTest, TheBestRunIsTheWonAttemptOfFewestSteps)
{
    keepAttempt(attempt(2, ReplayEnd::Died, 50), "");
    EXPECT_FALSE(fs::exists(bestRunFile("level2")));
    keepAttempt(attempt(2, ReplayEnd::Won, 900), "");
    EXPECT_EQ(bestSteps("level2"), 900);
    keepAttempt(attempt(2, ReplayEnd::Won, 1200), "");
    keepAttempt(attempt(2, ReplayEnd::Left, 100), "");
    EXPECT_EQ(bestSteps("level2"), 900);
    keepAttempt(attempt(2, ReplayEnd::Won, 700), "");
    EXPECT_EQ(bestSteps("level2"), 700);
    EXPECT_EQ(campaignBestRun(2), bestRunFile("level2"));
    EXPECT_FALSE(campaignBestRun(3).has_value());
    // A best run that cannot be read any more gives way to the next won run.
    fs::resize_file(bestRunFile("level2"), 20);
    EXPECT_FALSE(campaignBestRun(2).has_value());
    keepAttempt(attempt(2, ReplayEnd::Won, 800), "");
    EXPECT_EQ(bestSteps("level2"), 800);
}

// The editor's world is played from a file that is gone once played: the replays keep a copy of
// the level for as long as one of them was played on it.
TEST(ReplayStoreTest, ALevelFileIsKeptWithItsReplaysWhileTheyNeedIt)
{
    const fs::path played = fs::temp_directory_path() / "grainfire-store-test-level.txt";
    std::ofstream(played) << "240 150\n";
    Replay onFile = attempt(0, ReplayEnd::Died, 30);
    onFile.header.levelName = played.filename().string();
    onFile.header.levelHash = levelFileHash(played.string());
    keepAttempt(onFile, played.string());
    fs::remove(played);

    const fs::path copy = replayFolder() / "levels" / keptLevelName(onFile.header.levelHash);
    std::string error;
    EXPECT_EQ(findReplayLevel(onFile.header, replayFolder() / "attempt-00000001.replay", error),
              copy.string())
        << error;
    for (int k = 0; k < keptAttempts; ++k) {
        keepAttempt(attempt(1, ReplayEnd::Left, k + 1), "");
    }
    EXPECT_FALSE(fs::exists(copy)) << "no kept replay was played on it any more";
}

TEST(ReplayStoreTest, ALevelFilesKeyIsAPlainNameWithItsHash)
{
    ReplayHeader header;
    header.levelName = "my cave (v2).txt";
    header.levelHash = 0xABCDEF0123456789ULL;
    EXPECT_EQ(levelKey(header), "file-my_cave__v2_-23456789");
    header.levelNumber = 4;
    EXPECT_EQ(levelKey(header), "level4");
}
