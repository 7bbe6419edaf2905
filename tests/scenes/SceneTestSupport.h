// A scratch copy of the asset tree whose level files the test writes itself, and helpers to drive
// scenes through the scene manager with the headless engine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "tests/support/SavedEnvironment.h"

namespace scenetest {

namespace fs = std::filesystem;

struct Marker {
    int x;
    int y;
    int code;
};

// A 240 x 150 level: bedrock frame, a stone floor (rows 1..floorTop), the given cells on top.
inline void writeLevel(const fs::path& file, const std::vector<Marker>& cells, int floorTop = 9)
{
    std::vector<std::vector<int>> grid(150, std::vector<int>(240, -1));
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 240; ++x) {
            if (x == 0 || x == 239 || y == 0 || y == 149) {
                grid[y][x] = 17;
            } else if (y <= floorTop) {
                grid[y][x] = 3;
            }
        }
    }
    for (const Marker& cell : cells) {
        grid[cell.y][cell.x] = cell.code;
    }
    std::ofstream out(file);
    for (int y = 149; y >= 0; --y) {
        for (int x = 0; x < 240; ++x) {
            out << grid[y][x] << (x == 239 ? '\n' : ' ');
        }
    }
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
        WorldClock::instance().reset();
        original = fs::current_path();
        root = fs::temp_directory_path() /
               ("grainfire-scene-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Assets" / "Levels");
        for (const auto& entry : fs::directory_iterator(original / "Assets")) {
            if (entry.path().filename() != "Levels") {
                fs::create_symlink(entry.path(), root / "Assets" / entry.path().filename());
            }
        }
        fs::current_path(root);
        // The test's own save folders: no test sees what another saved.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }

    void TearDown() override
    {
        SceneManager::instance().shutdown();
        SceneManager::destroyInstance();
        // The sounds it loaded came from this test's asset tree.
        AudioManager::shutdown();
        fs::current_path(original);
        fs::remove_all(root);
        environment.restore();
    }

    void level(int number, const std::vector<Marker>& cells, int floorTop = 9)
    {
        writeLevel(root / "Assets" / "Levels" / ("out-level" + std::to_string(number) + ".txt"),
                   cells, floorTop);
    }

    // One fixed step of the scene manager, then the input frame ends.
    static void step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            SceneManager::instance().fixedUpdate(1.0 / 60.0);
            headless::nextFrame();
        }
    }

    template <typename T>
    static T* top()
    {
        const auto& scenes = SceneManager::instance().scenes();
        return scenes.empty() ? nullptr : dynamic_cast<T*>(scenes.back());
    }

    static size_t stackSize() { return SceneManager::instance().scenes().size(); }

    fs::path original;
    fs::path root;
    SavedEnvironment environment;
};

} // namespace scenetest
