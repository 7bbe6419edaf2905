#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/engine/headless/HeadlessControl.h"

namespace {

// Whatever a test makes the game save goes to a folder of this process's own, never into the
// home of whoever runs the tests, and no test sees another's progress.
std::filesystem::path scratchHome()
{
    char pattern[] = "/tmp/grainfire-test-home.XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) {
        return {};
    }
    setenv("XDG_CONFIG_HOME", (std::filesystem::path(folder) / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::filesystem::path(folder) / "data").c_str(), 1);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    headless::reset();
    const std::filesystem::path home = scratchHome();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
