// Every level played by a random player with the grid stepped on the worker threads, and the
// sandbox's large world painted at random while its ticks run in the background as each frame is
// shown. Built under ThreadSanitizer too, where any race between the chunk tasks, or between a
// background tick and the frame, is reported. GRAINFIRE_SOAK_STEPS
// sets the length, GRAINFIRE_SOAK_SEED replays a run.
#include <gtest/gtest.h>

#include "level/LevelLoadouts.h"
#include "tests/soak/SoakSupport.h"

using namespace soak;

namespace {

// Under ThreadSanitizer a step takes some 25 ms: 1500 steps of each of the six levels take about
// two minutes there.
constexpr int defaultSteps = 1500;

class ThreadedLevelSoak : public RealLevelsTest, public ::testing::WithParamInterface<int> {};
class ThreadedSandboxSoak : public RealLevelsTest {};

} // namespace

TEST_P(ThreadedLevelSoak, RandomPlayOnTheWorkerThreadsKeepsTheLevelSound)
{
    int levelIndex = GetParam();
    RandomPlayer player(soakSeed(3000 + static_cast<unsigned>(levelIndex)), '1', true);
    SceneManager::instance().pushScene(new SceneGame(levelIndex));
    soak(player, soakSteps(defaultSteps));
}

INSTANTIATE_TEST_SUITE_P(Levels, ThreadedLevelSoak, ::testing::Range(0, levelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

TEST_F(ThreadedSandboxSoak, RandomPaintingInTheLargeWorldKeepsItSound)
{
    RandomPlayer player(soakSeed(5000), '2');
    SceneManager::instance().pushScene(new SceneSandbox());
    player.step();
    headless::pressKey('G');
    player.step();
    headless::releaseKey('G');
    ASSERT_EQ(dynamic_cast<SceneSandbox*>(topScene())->getGrid().getCols(), 612);
    soak(player, soakSteps(defaultSteps / 3));
}
