// Every level of the campaign can be won: a scripted player walks each level's route with the
// level's own pistols, through the game scene's real rules, kills every enemy and leaves by the
// exit door. A level changed so that it can no longer be won fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "render/Renderer.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/campaign/ScriptedPlayer.h"

namespace {

constexpr int stepsPerSecond = 60;
constexpr int longestLevel = 4 * 60 * stepsPerSecond;
constexpr int mostHeartsLost = 3;

// A route is tuned to the course the rules take from one seed. Level 4's route is tuned to seed 2:
// from 2026 the gallery floor gives way under the shaft its hero climbs down.
uint64_t seedOf(int level)
{
    return level == 4 ? 2 : 2026;
}

Scene* topScene()
{
    const auto& scenes = SceneManager::instance().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

int livingEnemies(SceneGame& game)
{
    return static_cast<int>(std::count_if(game.getObjects().begin(), game.getObjects().end(),
                                          [](GameObject* object) {
                                              Enemy* enemy = asEnemy(object);
                                              return enemy && campaign::isLiving(*enemy);
                                          }));
}

// With GRAINFIRE_CAMPAIGN_TRACE=N, one line every N steps of where the hero and the enemies are (in
// cells): what a route's author needs to see why a route fails.
void trace(SceneGame& game, const BluePlayer& hero, int steps,
           const campaign::ScriptedPlayer& player)
{
    const char* every = std::getenv("GRAINFIRE_CAMPAIGN_TRACE");
    const int interval = every ? std::max(1, std::atoi(every)) : 0;
    if (!interval || steps % interval != 0) {
        return;
    }
    std::cout << static_cast<double>(steps) / stepsPerSecond << " s: hero ("
              << static_cast<int>(hero.position.x / 6) << ", "
              << static_cast<int>(hero.bounds.min.y / 6) << ") hp " << hero.hp
              << (hero.grounded ? " grounded" : " flying") << ", waypoint "
              << player.waypointsReached() << ", shots " << player.shotsFired();
    for (GameObject* object : game.getObjects()) {
        Enemy* enemy = asEnemy(object);
        if (enemy && campaign::isLiving(*enemy)) {
            std::cout << " | enemy " << static_cast<int>(enemy->enemyKind) << " ("
                      << static_cast<int>(enemy->position.x / 6) << ", "
                      << static_cast<int>(enemy->position.y / 6) << ") hp " << enemy->hp;
        }
    }
    std::cout << "\n";
}

class LevelWinTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
        seedRandom(seedOf(GetParam()));
    }

    void TearDown() override
    {
        SceneManager::instance().shutdown();
        SceneManager::destroyInstance();
    }

    static void frame()
    {
        headless::clearRecords();
        SceneManager::instance().fixedUpdate(1.0 / stepsPerSecond);
        SceneManager::instance().draw(1.0 / stepsPerSecond);
        headless::nextFrame();
    }
};

TEST_P(LevelWinTest, TheScriptedPlayerWinsTheLevel)
{
    const int level = GetParam();
    std::string error;
    const auto route =
        campaign::readRoute("tools/levels/level" + std::to_string(level) + ".route", error);
    ASSERT_TRUE(error.empty()) << error;

    SceneManager::instance().pushScene(new SceneGame(level - 1));
    frame();
    auto* game = dynamic_cast<SceneGame*>(topScene());
    ASSERT_NE(game, nullptr);
    campaign::ScriptedPlayer player(route, game->getLoadout());

    int fewestHearts = 5;
    int enemiesLeft = livingEnemies(*game);
    int steps = 0;
    for (; steps < longestLevel && topScene() == game; ++steps) {
        auto* hero = dynamic_cast<BluePlayer*>(game->getObjects().front());
        ASSERT_NE(hero, nullptr);
        fewestHearts = std::min(fewestHearts, hero->hp);
        enemiesLeft = livingEnemies(*game);
        trace(*game, *hero, steps, player);
        player.chooseInput(*game);
        frame();
        player.countShots();
    }
    const bool left = topScene() != game;
    if (left) {
        frame(); // the scene that follows comes in at the next step
    }
    const int heartsLost = 5 - fewestHearts;
    std::cout << "level " << level << ": " << (left ? "left" : "not won") << " after "
              << static_cast<double>(steps) / stepsPerSecond << " s, " << heartsLost
              << " hearts lost, " << player.shotsFired() << " shots fired, "
              << player.waypointsReached() << " of " << route.size() << " waypoints, "
              << enemiesLeft << " enemies left\n";

    EXPECT_EQ(dynamic_cast<SceneDeath*>(topScene()), nullptr) << "the hero died";
    Scene* next = topScene();
    EXPECT_TRUE(dynamic_cast<SceneTransition*>(next) || dynamic_cast<SceneVictory*>(next))
        << "the level was not won";
    EXPECT_EQ(enemiesLeft, 0) << "the level was left with enemies alive";
    EXPECT_LE(heartsLost, mostHeartsLost);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWinTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
