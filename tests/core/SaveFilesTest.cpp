#include "core/SaveFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

#include "core/Settings.h"
#include "scenes/Progress.h"
#include "tests/support/FileText.h"
#include "tests/support/SavedEnvironment.h"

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

// What stands at the file's place, whatever it is, and everything under it: a file's text, or
// "folder".
using Tree = std::map<fs::path, std::string>;

Tree treeAt(const fs::path& file)
{
    Tree tree;
    tree[file] = fs::is_directory(file) ? "folder" : fileText(file);
    if (fs::is_directory(file)) {
        for (const auto& entry : fs::recursive_directory_iterator(file)) {
            tree[entry.path()] = entry.is_directory() ? "folder" : fileText(entry.path());
        }
    }
    return tree;
}

} // namespace

TEST(SaveFolders, FollowTheXdgVariablesOnlyWhenTheyAreAbsolute)
{
    struct Case {
        const char* config;
        const char* data;
        fs::path expectedConfig;
        fs::path expectedData;
    };
    const SavedEnvironment original;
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
    original.restore();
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

// Each step of the write made to fail by the system itself, in ways that hold for root too: the
// temporary file's name taken by a folder, a temporary file that leads to a full disk, and a folder
// standing where the file goes, which no rename can replace with a file.
TEST_F(SaveFilesTest, AWriteFailingAtAnyStepLeavesWhatWasThereAndSaysWhichFile)
{
    struct Case {
        const char* step;
        void (*makeItFail)(const fs::path& file);
        const char* said;
    };
    const Case cases[] = {
        {"the temporary file cannot be made",
         [](const fs::path& file) { fs::create_directory(file.string() + ".tmp"); }, "cannot write"},
        {"the flush finds the disk full",
         [](const fs::path& file) { fs::create_symlink("/dev/full", file.string() + ".tmp"); },
         "No space left on device"},
        {"the rename cannot replace the file",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         },
         "cannot replace"},
    };
    for (const Case& c : cases) {
        const fs::path file = scratch / c.step / "progress.txt";
        std::string error;
        ASSERT_TRUE(writeFileAtomically(file, "old\n", error)) << error;
        c.makeItFail(file);
        const Tree before = treeAt(file);

        EXPECT_FALSE(writeFileAtomically(file, "new\n", error)) << c.step;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.step << ": " << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << c.step << ": " << error;
        EXPECT_EQ(treeAt(file), before) << c.step;
    }
}

TEST_F(SaveFilesTest, AFolderThatCannotBeMadeIsNamed)
{
    const fs::path plain = scratch / "progress.txt";
    std::ofstream(plain) << "old\n";
    std::string error;
    EXPECT_FALSE(writeFileAtomically(plain / "sub" / "x.txt", "new\n", error));
    EXPECT_NE(error.find("cannot create " + (plain / "sub").string()), std::string::npos) << error;
    EXPECT_EQ(fileText(plain), "old\n");
}

// A writer killed while it writes the temporary file, as by a crash or a power cut: the temporary
// file is a pipe the test reads the first bytes from, so the writer is stopped for certain before
// its rename, in the middle of its text.
TEST_F(SaveFilesTest, AWriterKilledBeforeTheRenameLeavesTheOldFileWhole)
{
    const fs::path file = scratch / "settings.txt";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "master_volume = 50\n", error)) << error;
    const fs::path temporary = file.string() + ".tmp";
    ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
    const int pipe = open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    const std::string longText(1 << 20, 'x'); // far more than a pipe holds
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        writeFileAtomically(file, longText, error);
        _exit(0);
    }

    pollfd ready{pipe, POLLIN, 0};
    const bool began = poll(&ready, 1, 10000) == 1;
    char start[16] = {};
    const ssize_t read = ::read(pipe, start, sizeof start);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(pipe);

    ASSERT_TRUE(began) << "the writer wrote nothing into its temporary file";
    EXPECT_EQ(std::string(start, std::max<ssize_t>(read, 0)), longText.substr(0, sizeof start));
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was stopped";
    EXPECT_EQ(fileText(file), "master_volume = 50\n");
}

// What such a crash leaves behind, a temporary file longer than the next text, is replaced whole.
TEST_F(SaveFilesTest, TheNextWriteReplacesATemporaryFileLeftBehind)
{
    const fs::path file = scratch / "settings.txt";
    std::ofstream(file.string() + ".tmp") << "master_volume = 50\nmusic_volume = 4";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "master_volume = 60\n", error)) << error;
    EXPECT_EQ(fileText(file), "master_volume = 60\n");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// The game's own files go through the atomic write: each save puts a new file in the old one's
// place, where a write in place would keep the old file.
TEST_F(SaveFilesTest, SettingsAndProgressAreSavedAsNewFilesInTheOldOnesPlace)
{
    const auto inodeOf = [](const fs::path& file) {
        struct stat info {};
        stat(file.c_str(), &info);
        return info.st_ino;
    };
    const fs::path settingsFile = scratch / "settings.txt";
    const fs::path progressFile = scratch / "progress.txt";
    std::ofstream(settingsFile) << "master_volume = 40\n";
    std::ofstream(progressFile) << "highest_level = 1\n";
    const ino_t settingsBefore = inodeOf(settingsFile);
    const ino_t progressBefore = inodeOf(progressFile);

    SettingsFile settings(settingsFile);
    Settings louder = settings.settings();
    louder.masterVolume = 50;
    settings.save(louder);
    Progress(progressFile).recordLevelWon(0, 30);

    EXPECT_NE(inodeOf(settingsFile), settingsBefore);
    EXPECT_EQ(SettingsFile(settingsFile).settings(), louder);
    EXPECT_NE(inodeOf(progressFile), progressBefore);
    EXPECT_EQ(Progress(progressFile).bestLevelTime(0), 30);
}
