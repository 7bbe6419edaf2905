/*
 * Tests the settings file kept beside each level. levelSettingsPath swaps the level's extension
 * for .cfg, writeLevelSettings writes title, left and right lines, and readLevelSettings parses
 * them back into a LevelSettings. Each test works in its own temporary folder, named after the
 * process id and the test, which SetUp empties first and TearDown removes. A faulty file still
 * yields settings: what could be read is kept, the rest falls back, and one line goes to stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "level/LevelSettings.h"
#include "tests/support/FileText.h"

namespace fs = std::filesystem;

namespace {

class LevelSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("grainfire-level-settings-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears a folder that an earlier run of the same test may have left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

} // namespace

TEST_F(LevelSettingsTest, TheSettingsSitBesideTheLevelAndComeBackAsWritten)
{
    const fs::path level = folder / "my-cave.txt";
    EXPECT_EQ(levelSettingsPath(level), folder / "my-cave.cfg");
    // With no .cfg beside the level, the read gives no settings at all rather than defaults.
    EXPECT_FALSE(readLevelSettings(level)) << "a level saved before levels kept settings";

    // A right loadout of -1 is written as "none".
    ASSERT_TRUE(writeLevelSettings(level, {"The deep cave", {LavaPistol, -1}}));
    EXPECT_EQ(fileText(folder / "my-cave.cfg"),
              "title = The deep cave\nleft = lava\nright = none\n");
    const std::optional<LevelSettings> read = readLevelSettings(level);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "The deep cave");
    EXPECT_EQ(read->loadout.left, LavaPistol);
    EXPECT_EQ(read->loadout.right, -1);
}

// A file a person edited wrongly costs one line on stderr; what could be read is kept and the rest
// falls back to the normal pistol alone.
TEST_F(LevelSettingsTest, AFaultyFileIsToldInOneLineAndTheRestIsKept)
{
    struct Case {
        const char* text;
        const char* title;
        Loadout loadout;
        bool told;
    };
    // Comment lines and any order of keys pass silently. "left = none" is refused and left falls
    // back to the normal pistol, while "right = none" gives -1. A title line without "=" is
    // dropped but the lines after it are still read, and an empty file is reported too.
    const Case cases[] = {
        {"# my level\ntitle = Spires\nright = rocket\nleft = laser\n", "Spires",
         {LaserPistol, RocketPistol}, false},
        {"left = bazooka\nright = tazer\n", "", {NormalPistol, TazerPistol}, true},
        {"left = none\nright = none\n", "", {NormalPistol, -1}, true},
        {"title Dunes\nleft = rocket\n", "", {RocketPistol, -1}, true},
        {"title = \x01\x02\n", "", {NormalPistol, -1}, true},
        {"", "", {NormalPistol, -1}, true},
    };
    const fs::path level = folder / "edited.txt";
    for (const Case& c : cases) {
        // Binary mode writes the control characters of the fifth case byte for byte.
        std::ofstream(levelSettingsPath(level), std::ios::binary) << c.text;
        testing::internal::CaptureStderr();
        const std::optional<LevelSettings> read = readLevelSettings(level);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->title, c.title) << c.text;
        EXPECT_EQ(read->loadout.left, c.loadout.left) << c.text;
        EXPECT_EQ(read->loadout.right, c.loadout.right) << c.text;
        // Counting newlines checks that a faulty file gives exactly one line and that a correct
        // file gives none.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.told ? 1 : 0) << c.text << said;
    }
}
