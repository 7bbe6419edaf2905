/*
 * Runs one campaign level with the scripted player and reports how it ended. play resets the
 * headless backend, the world clock, the renderer and the random seed, then pushes a SceneGame. It
 * then alternates the scripted player's choice of input with one fixed 1/60 s step and a draw,
 * until the game scene is no longer on top or four minutes of steps have passed. Finally it reads
 * which scene came next (death, transition or victory) to fill in the Outcome, then shuts the
 * scene manager down and destroys it so the next play starts from nothing.
 */
#include "tests/campaign/CampaignPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "render/Renderer.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"

namespace campaign {

namespace {

constexpr int stepsPerSecond = 60;
// 4 minutes × 60 seconds × 60 steps comes to 14400 steps.
constexpr int longestLevel = 4 * 60 * stepsPerSecond;

// Returns null when no scene is on the stack.
Scene* topScene()
{
    const auto& scenes = SceneManager::instance().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

// Counts the objects that asEnemy turns into an enemy and that isLiving accepts.
int livingEnemies(SceneGame& game)
{
    return static_cast<int>(std::count_if(game.getObjects().begin(), game.getObjects().end(),
                                          [](GameObject* object) {
                                              Enemy* enemy = asEnemy(object);
                                              return enemy && isLiving(*enemy);
                                          }));
}

// With GRAINFIRE_CAMPAIGN_TRACE=N, one line every N steps of where the hero and the enemies are (in
// cells): what a route's author needs to see why a route fails.
void trace(SceneGame& game, const BluePlayer& hero, int steps,
           const ScriptedPlayer& player)
{
    const char* every = std::getenv("GRAINFIRE_CAMPAIGN_TRACE");
    // If the variable is unset, the interval is 0 and nothing is traced. A value atoi cannot read,
    // or a negative one, becomes 1, so every step is traced. For example, "30" prints twice a
    // second.
    const int interval = every ? std::max(1, std::atoi(every)) : 0;
    if (!interval || steps % interval != 0) {
        return;
    }
    // x comes from the centre position and y from the bottom of the bounds, both in cells of 6
    // units.
    std::cout << static_cast<double>(steps) / stepsPerSecond << " s: hero ("
              << static_cast<int>(hero.position.x / 6) << ", "
              << static_cast<int>(hero.bounds.min.y / 6) << ") hp " << hero.hp
              << (hero.grounded ? " grounded" : " flying") << ", waypoint "
              << player.waypointsReached() << ", shots " << player.shotsFired();
    for (GameObject* object : game.getObjects()) {
        Enemy* enemy = asEnemy(object);
        if (enemy && isLiving(*enemy)) {
            std::cout << " | enemy " << static_cast<int>(enemy->enemyKind) << " ("
                      << static_cast<int>(enemy->position.x / 6) << ", "
                      << static_cast<int>(enemy->position.y / 6) << ") hp " << enemy->hp;
        }
    }
    std::cout << "\n";
}

void frame()
{
    // Records are cleared before each step, so the headless records hold only the latest frame's.
    headless::clearRecords();
    SceneManager::instance().fixedUpdate(1.0 / stepsPerSecond);
    SceneManager::instance().draw(1.0 / stepsPerSecond);
    headless::nextFrame();
}

// Everything a play leaves behind is put back, so plays in one process do not meet.
void startFresh(uint64_t seed)
{
    headless::reset();
    WorldClock::instance().reset();
    Renderer::instance().init();
    seedRandom(seed);
}

void finish()
{
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
}

} // namespace

Outcome play(int level, uint64_t seed, const std::vector<Waypoint>& route, Manner manner)
{
    startFresh(seed);
    Outcome outcome;
    // level counts from 1, while SceneGame counts from 0.
    SceneManager::instance().pushScene(new SceneGame(level - 1));
    frame();
    auto* game = dynamic_cast<SceneGame*>(topScene());
    // If the first frame leaves something other than a SceneGame on top, the play ends at once
    // with only a summary.
    if (game == nullptr) {
        finish();
        outcome.summary = "the level did not start";
        return outcome;
    }
    ScriptedPlayer player(route, game->getLoadout());
    if (manner == Manner::Careless) {
        player.playCarelessly();
    }

    // heartsLost is measured from 5: the fewest hearts seen during the play, subtracted from 5.
    int fewestHearts = 5;
    int steps = 0;
    outcome.enemiesLeft = livingEnemies(*game);
    for (; steps < longestLevel && topScene() == game; ++steps) {
        // The hero is taken to be the first object of the scene, looked up again at each step.
        auto* hero = dynamic_cast<BluePlayer*>(game->getObjects().front());
        fewestHearts = std::min(fewestHearts, hero->hp);
        // Enemies are counted before each step's frame, so the count kept is the one seen at the
        // start of the last step.
        outcome.enemiesLeft = livingEnemies(*game);
        trace(*game, *hero, steps, player);
        player.chooseInput(*game);
        frame();
        player.countShots();
    }
    // left is false only when the step limit ran out with the game scene still on top.
    const bool left = topScene() != game;
    if (left) {
        frame(); // the scene that follows comes in at the next step
    }
    Scene* next = topScene();
    outcome.died = dynamic_cast<SceneDeath*>(next) != nullptr;
    const bool exited = dynamic_cast<SceneTransition*>(next) || dynamic_cast<SceneVictory*>(next);
    outcome.heartsLost = 5 - fewestHearts;
    outcome.shots = player.shotsFired();
    outcome.seconds = static_cast<double>(steps) / stepsPerSecond;
    // A win needs all three: an exit by transition or victory, no enemies left, and at most
    // mostHeartsLost hearts lost.
    outcome.won = exited && outcome.enemiesLeft == 0 && outcome.heartsLost <= mostHeartsLost;
    std::ostringstream summary;
    summary << "level " << level << ": " << (left ? "left" : "not won") << " after "
            << outcome.seconds << " s, " << outcome.heartsLost << " hearts lost, "
            << player.shotsFired() << " shots fired, " << player.waypointsReached() << " of "
            << route.size() << " waypoints, " << outcome.enemiesLeft << " enemies left";
    outcome.summary = summary.str();
    finish();
    return outcome;
}

std::vector<Waypoint> routeOf(int level)
{
    std::string error;
    // For level 3, for example, the route is read from tools/levels/level3.route. A non-empty
    // error fails the test, but the route is still returned.
    auto route = readRoute("tools/levels/level" + std::to_string(level) + ".route", error);
    EXPECT_TRUE(error.empty()) << error;
    return route;
}

} // namespace campaign
