// --replay FILE --verify: one line, and an exit code that tells a match (0) from a run that went
// another way (1) and from a file that is no whole replay of this version (2).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ReplayCheck.h"
#include "core/Random.h"
#include "replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {

// A relative path, so it is resolved against the working directory the tests run in.
const fs::path wonRun = "tests/replays/level1.replay";

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // The whole file as raw bytes. A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own folder under the temporary directory, named after the process id, and the
// folder is removed after the test.
class ReplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path file = folder / name;
        // The stream is a temporary, so the file is closed and flushed before its path is
        // returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path write(const std::string& name, const Replay& replay)
    {
        return write(name, encodeReplay(replay));
    }

    // The exit code, with the line printed on stdout and the one on stderr.
    int verify(const fs::path& file)
    {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // Both streams are captured around the call, so its output can be checked line by line.
        const int code = verifyReplay(file.string());
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }

    Replay recorded()
    {
        Replay replay;
        std::string error;
        // EXPECT rather than ASSERT: a failed read still returns, with a default Replay.
        EXPECT_TRUE(readReplayFile(wonRun, replay, error)) << error;
        return replay;
    }

    const fs::path folder =
        fs::temp_directory_path() / ("grainfire-replay-check-" + std::to_string(::getpid()));
    std::string out;
    std::string err;
};

} // namespace

TEST_F(ReplayCheckTest, TheScriptedPlayersRunMatchesItsRecording)
{
    // The global random generator is seeded before the check, so the replayed run starts from the
    // same seed every time.
    seedRandom(5);
    EXPECT_EQ(verify(wonRun), 0) << out << err;
    EXPECT_NE(out.find("won after"), std::string::npos) << out;
    EXPECT_NE(out.find("as recorded"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(err, "");
}

TEST_F(ReplayCheckTest, ARunThatGoesAnotherWayFailsAndSaysWhereItParted)
{
    Replay otherEnd = recorded();
    // Flipping the hash's lowest bit changes only the recorded outcome, so the replayed run still
    // wins but no longer matches it.
    otherEnd.outcome.worldHash ^= 1;
    EXPECT_EQ(verify(write("other-end.replay", otherEnd)), 1);
    EXPECT_NE(out.find("but the recording won"), std::string::npos) << out;

    // Without the first shots the grunts live on: the worlds part at the first checkpoint after.
    Replay noShots = recorded();
    // The recording must hold at least 200 steps.
    for (size_t k = 0; k < 200; ++k) {
        noShots.steps[k].fireLeft = false;
    }
    EXPECT_EQ(verify(write("no-shots.replay", noShots)), 1);
    EXPECT_NE(out.find("first differ by step"), std::string::npos) << out;
}

TEST_F(ReplayCheckTest, DamagedForeignAndOtherVersionFilesGiveOneLineNamingThem)
{
    const std::string bytes = bytesOf(wonRun);
    std::string flipped = bytes;
    // One bit is flipped in the middle byte, and the other-version copy differs only at offset 8.
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 1);
    std::string otherVersion = bytes;
    otherVersion[8] = 9;
    const fs::path files[] = {
        write("flipped.replay", flipped),
        write("cut.replay", bytes.substr(0, bytes.size() - 9)),
        write("version.replay", otherVersion),
        write("foreign.replay", "240 150\n0 0 0\n"),
        folder / "missing.replay",
        folder,
    };
    for (const fs::path& file : files) {
        EXPECT_EQ(verify(file), 2) << file;
        // An rfind from position 0 that returns 0 means the line starts with the path and ": ".
        EXPECT_EQ(err.rfind(file.string() + ": ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(out, "") << file;
    }
}

TEST_F(ReplayCheckTest, AReplayOfAChangedOrMissingLevelCannotMatch)
{
    Replay changed = recorded();
    // Only the recorded level hash changes, so the level file on disk no longer matches the
    // header.
    changed.header.levelHash ^= 1;
    EXPECT_EQ(verify(write("changed.replay", changed)), 1);
    EXPECT_NE(err.find("level 1 has changed"), std::string::npos) << err;

    Replay ownLevel = recorded();
    // Level number 0 leaves only the level's name to look it up by.
    ownLevel.header.levelNumber = 0;
    ownLevel.header.levelName = "nowhere.txt";
    EXPECT_EQ(verify(write("own.replay", ownLevel)), 1);
    EXPECT_NE(err.find("nowhere.txt is neither beside the replay nor among your levels"),
              std::string::npos)
        << err;
}
