// Every level, the whole run through all levels and the sandbox played for many steps by a random
// player: no crash, no broken frame, and the world stays sound. GRAINFIRE_SOAK_STEPS sets the
// length, GRAINFIRE_SOAK_SEED replays a run.
#include <gtest/gtest.h>

#include "level/LevelLoadouts.h"
#include "tests/soak/SoakSupport.h"

using namespace soak;

namespace {

constexpr int defaultSteps = 3000;

class LevelSoak : public RealLevelsTest, public ::testing::WithParamInterface<int> {};
class SandboxSoak : public RealLevelsTest {};
class CampaignSoak : public RealLevelsTest {};

} // namespace

TEST_P(LevelSoak, RandomPlayKeepsTheLevelSound)
{
    int levelIndex = GetParam();
    RandomPlayer player(soakSeed(1000 + static_cast<unsigned>(levelIndex)), '1');
    SceneManager::instance().pushScene(new SceneGame(levelIndex));
    soak(player, soakSteps(defaultSteps));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSoak, ::testing::Range(0, levelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

TEST_F(SandboxSoak, RandomPaintingKeepsTheSandboxSound)
{
    RandomPlayer player(soakSeed(2000), '2');
    SceneManager::instance().pushScene(new SceneSandbox());
    soak(player, soakSteps(defaultSteps));
}

// From the main menu through every level, the five transitions and the victory screen back to the
// main menu: in each level the player plays at random for an eighth of the run's steps, then walks
// through the exit door. The run stops once it is back at the menu; twice its steps leave room for
// the deaths, pauses and screens on the way.
TEST_F(CampaignSoak, RandomPlayThroughEveryLevelToTheVictoryAndBackToTheMenuStaysSound)
{
    int steps = soakSteps(defaultSteps);
    RandomPlayer player(soakSeed(4000), '1');
    player.finishLevelsAfter(steps / 8);
    SceneManager::instance().pushScene(new SceneMainMenu());
    soak(player, 2 * steps, [&player] { return player.victories > 0 && player.menus > 1; });
    EXPECT_EQ(player.deepestLevel, levelCount - 1);
    EXPECT_EQ(player.transitions, levelCount - 1);
    EXPECT_EQ(player.victories, 1);
    EXPECT_EQ(player.menus, 2) << "the victory screen leads back to the main menu";
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(topScene()), nullptr);
}
