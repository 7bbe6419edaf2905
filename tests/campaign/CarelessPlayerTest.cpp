// A laser cuts every cell but bedrock along its whole beam, so a player who fires it carelessly
// can cut away the ledges and floors of the way to the exit. On Spires, whose loadout holds the
// laser, a scripted player that fires at the way ahead and under its own feet whenever no enemy is
// in reach must still kill every enemy and leave by the exit: whatever the way stands on is
// bedrock, and the lava the mage spills drains off the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/Enemy.h"
#include "render/Renderer.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/campaign/ScriptedPlayer.h"

namespace {

constexpr int spires = 4;
constexpr uint64_t seed = 2026;
constexpr int stepsPerSecond = 60;
constexpr int longestPlay = 4 * 60 * stepsPerSecond;

Scene* topScene()
{
    const auto& scenes = SceneManager::instance().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

void step()
{
    headless::clearRecords();
    SceneManager::instance().fixedUpdate(1.0 / stepsPerSecond);
    SceneManager::instance().draw(1.0 / stepsPerSecond);
    headless::nextFrame();
}

bool anyEnemyLiving(SceneGame& game)
{
    return std::any_of(game.getObjects().begin(), game.getObjects().end(), [](GameObject* object) {
        Enemy* enemy = asEnemy(object);
        return enemy && campaign::isLiving(*enemy);
    });
}

TEST(CarelessPlayerTest, FiringTheLaserAtTheWayDoesNotSealSpires)
{
    std::string error;
    const auto route = campaign::readRoute("tools/levels/level4.route", error);
    ASSERT_TRUE(error.empty()) << error;

    headless::reset();
    WorldClock::instance().reset();
    Renderer::instance().init();
    seedRandom(seed);
    SceneManager::instance().pushScene(new SceneGame(spires - 1));
    step();
    auto* game = dynamic_cast<SceneGame*>(topScene());
    ASSERT_NE(game, nullptr);
    campaign::ScriptedPlayer player(route, game->getLoadout());
    player.playCarelessly();

    int steps = 0;
    bool enemiesLeft = true;
    for (; steps < longestPlay && topScene() == game; ++steps) {
        enemiesLeft = anyEnemyLiving(*game);
        player.chooseInput(*game);
        step();
        player.countShots();
    }
    if (topScene() != game) {
        step();
    }
    Scene* next = topScene();
    const bool exited = dynamic_cast<SceneTransition*>(next) || dynamic_cast<SceneVictory*>(next);
    EXPECT_TRUE(exited && !enemiesLeft)
        << "not won after " << steps / stepsPerSecond << " s: " << player.waypointsReached()
        << " of " << route.size() << " waypoints, " << player.shotsFired() << " shots fired";
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
}

} // namespace
