#include "core/SaveFiles.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/FileText.h"
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SaveFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/grainfire-save-XXXXXX";
        scratch = mkdtemp(pattern);
    }
    void TearDown() override
    {
        fs::remove_all(scratch);
    }
    fs::path scratch;
};

} // namespace

TEST(SaveFolders, FollowTheXdgVariablesOnlyWhenTheyAreAbsolute)
{
    struct Case {
        const char* config;
        const char* data;
        fs::path expectedConfig;
        fs::path expectedData;
    };
    setenv("HOME", "/home/tester", 1);
    const Case cases[] = {
        {"/x/config", "/x/data", "/x/config/grainfire", "/x/data/grainfire"},
        {nullptr, nullptr, "/home/tester/.config/grainfire", "/home/tester/.local/share/grainfire"},
        {"", "", "/home/tester/.config/grainfire", "/home/tester/.local/share/grainfire"},
        {"relative/config", "data", "/home/tester/.config/grainfire", "/home/tester/.local/share/grainfire"},
    };
    for (const Case& c : cases) {
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(configFolder(), c.expectedConfig) << (c.config ? c.config : "unset");
        EXPECT_EQ(dataFolder(), c.expectedData) << (c.data ? c.data : "unset");
    }
}

TEST_F(SaveFilesTest, WritesTheWholeTextAndReplacesTheOldFileCreatingTheFolders)
{
    const fs::path file = scratch / "deep" / "er" / "settings.txt";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "first\n", error)) << error;
    ASSERT_TRUE(writeFileAtomically(file, "second = 2\n", error)) << error;
    EXPECT_EQ(fileText(file), "second = 2\n");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(SaveFilesTest, AFailedWriteKeepsTheOldFileAndSaysWhichFile)
{
    // Made to fail in ways that hold even for root: the temporary file's name taken by a folder,
    // and a folder that would have to be made inside a plain file.
    const fs::path file = scratch / "progress.txt";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "old\n", error)) << error;
    fs::create_directory(file.string() + ".tmp");
    EXPECT_FALSE(writeFileAtomically(file, "new\n", error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(fileText(file), "old\n");

    EXPECT_FALSE(writeFileAtomically(file / "sub" / "x.txt", "new\n", error));
    EXPECT_NE(error.find("progress.txt"), std::string::npos) << error;
}

TEST_F(SaveFilesTest, AWriteCutShortBeforeTheRenameLeavesTheOldFileWhole)
{
    const fs::path file = scratch / "settings.txt";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "volume = 50\n", error)) << error;
    // A crash mid-write leaves only a partial temporary file behind; the next write replaces it.
    std::ofstream(file.string() + ".tmp") << "volu";
    EXPECT_EQ(fileText(file), "volume = 50\n");
    ASSERT_TRUE(writeFileAtomically(file, "volume = 60\n", error)) << error;
    EXPECT_EQ(fileText(file), "volume = 60\n");
}
