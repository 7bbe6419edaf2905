#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/SaveFiles.h"
#include "core/engine/headless/HeadlessControl.h"
#include "tests/support/SavedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Whatever a test makes the game save goes to a folder of this process's own, never into the
// home of whoever runs the tests, and no test sees another's progress.
fs::path scratchHome()
{
    char pattern[] = "/tmp/grainfire-test-home.XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) {
        return {};
    }
    setenv("HOME", (fs::path(folder) / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (fs::path(folder) / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (fs::path(folder) / "data").c_str(), 1);
    return folder;
}

// The folders the game would save into for the person running the tests: where the variables
// point, and the home's defaults besides.
std::set<fs::path> realSaveFolders()
{
    std::set<fs::path> folders = {configFolder(), dataFolder()};
    const SavedEnvironment original;
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    folders.insert(configFolder());
    folders.insert(dataFolder());
    original.restore();
    return folders;
}

// Every file and folder under the folders with its inode, size and time of change: a file written,
// replaced or made there shows as a difference.
using Snapshot = std::map<fs::path, std::tuple<ino_t, off_t, time_t, long>>;

Snapshot snapshot(const std::set<fs::path>& folders)
{
    Snapshot entries;
    const auto take = [&entries](const fs::path& path) {
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0) {
            entries[path] = {info.st_ino, info.st_size, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
        }
    };
    for (const fs::path& folder : folders) {
        take(folder);
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            take(entry->path());
        }
    }
    return entries;
}

// What was made, changed or removed between two snapshots.
std::set<fs::path> changedEntries(const Snapshot& before, const Snapshot& after)
{
    std::set<fs::path> changed;
    for (const auto& [path, identity] : after) {
        const auto found = before.find(path);
        if (found == before.end() || found->second != identity) {
            changed.insert(path);
        }
    }
    for (const auto& entry : before) {
        if (!after.count(entry.first)) {
            changed.insert(entry.first);
        }
    }
    return changed;
}

// A test that leaves the save folders' variables changed is named, and they are put back so the
// tests after it still save into the scratch folder.
class EnvironmentWatch final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before = SavedEnvironment(); }
    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (before.changed()) {
            offenders.push_back(std::string(test.test_suite_name()) + "." + test.name());
            before.restore();
        }
    }

    std::vector<std::string> offenders;

private:
    SavedEnvironment before;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    headless::reset();
    const std::set<fs::path> realFolders = realSaveFolders();
    const Snapshot realBefore = snapshot(realFolders);
    const fs::path home = scratchHome();
    auto* watch = new EnvironmentWatch;
    testing::UnitTest::GetInstance()->listeners().Append(watch);

    int result = RUN_ALL_TESTS();
    for (const std::string& test : watch->offenders) {
        std::cerr << "FAILED: " << test << " left HOME or XDG_*_HOME changed\n";
        result = 1;
    }
    for (const fs::path& path : changedEntries(realBefore, snapshot(realFolders))) {
        std::cerr << "FAILED: the tests wrote into the real save folders: " << path.string() << "\n";
        result = 1;
    }
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return result;
}
