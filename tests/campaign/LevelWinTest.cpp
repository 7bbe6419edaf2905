// Every level of the campaign can be won: a scripted player walks each level's route with the
// level's own pistols, through the game scene's real rules, kills every enemy and leaves by the
// exit door. A level changed so that it can no longer be won fails here. With
// GRAINFIRE_CAMPAIGN_SEEDS=1-20 (the campaign-seeds tests) every level is played on each seed and
// must be won on at least 18 of 20: a route that wins only by the luck of one seed fails there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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
#include "tests/campaign/ScriptedPlayer.h"

namespace {

constexpr int stepsPerSecond = 60;
constexpr int longestLevel = 4 * 60 * stepsPerSecond;
constexpr int mostHeartsLost = 3;

constexpr uint64_t defaultSeed = 2026;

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

// How one play of a level ended.
struct Outcome {
    bool won = false;
    bool died = false;
    int heartsLost = 0;
    int enemiesLeft = 0;
    double seconds = 0;
    std::string summary;
};

void frame()
{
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

Outcome play(int level, uint64_t seed, const std::vector<campaign::Waypoint>& route)
{
    startFresh(seed);
    Outcome outcome;
    SceneManager::instance().pushScene(new SceneGame(level - 1));
    frame();
    auto* game = dynamic_cast<SceneGame*>(topScene());
    if (game == nullptr) {
        finish();
        outcome.summary = "the level did not start";
        return outcome;
    }
    campaign::ScriptedPlayer player(route, game->getLoadout());

    int fewestHearts = 5;
    int steps = 0;
    outcome.enemiesLeft = livingEnemies(*game);
    for (; steps < longestLevel && topScene() == game; ++steps) {
        auto* hero = dynamic_cast<BluePlayer*>(game->getObjects().front());
        fewestHearts = std::min(fewestHearts, hero->hp);
        outcome.enemiesLeft = livingEnemies(*game);
        trace(*game, *hero, steps, player);
        player.chooseInput(*game);
        frame();
        player.countShots();
    }
    const bool left = topScene() != game;
    if (left) {
        frame(); // the scene that follows comes in at the next step
    }
    Scene* next = topScene();
    outcome.died = dynamic_cast<SceneDeath*>(next) != nullptr;
    const bool exited = dynamic_cast<SceneTransition*>(next) || dynamic_cast<SceneVictory*>(next);
    outcome.heartsLost = 5 - fewestHearts;
    outcome.seconds = static_cast<double>(steps) / stepsPerSecond;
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

std::vector<campaign::Waypoint> routeOf(int level)
{
    std::string error;
    auto route = campaign::readRoute("tools/levels/level" + std::to_string(level) + ".route", error);
    EXPECT_TRUE(error.empty()) << error;
    return route;
}

// GRAINFIRE_CAMPAIGN_SEEDS=FIRST-LAST plays every level on each of those seeds instead of the
// one default seed; empty when unset or malformed.
std::vector<uint64_t> seedsFromEnvironment()
{
    const char* text = std::getenv("GRAINFIRE_CAMPAIGN_SEEDS");
    if (text == nullptr) {
        return {};
    }
    unsigned long long first = 0;
    unsigned long long last = 0;
    char dash = 0;
    std::istringstream range(text);
    if (!(range >> first >> dash >> last) || dash != '-' || last < first || last - first > 1000) {
        ADD_FAILURE() << "GRAINFIRE_CAMPAIGN_SEEDS=" << text << " is not a range such as 1-20";
        return {};
    }
    std::vector<uint64_t> seeds;
    for (unsigned long long seed = first; seed <= last; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class LevelWinTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelWinTest, TheScriptedPlayerWinsTheLevel)
{
    const int level = GetParam();
    const auto route = routeOf(level);
    const std::vector<uint64_t> seeds = seedsFromEnvironment();
    if (seeds.empty()) {
        const Outcome outcome = play(level, defaultSeed, route);
        std::cout << outcome.summary << "\n";
        EXPECT_FALSE(outcome.died) << "the hero died";
        EXPECT_TRUE(outcome.won) << outcome.summary;
        return;
    }
    int won = 0;
    std::vector<double> hearts;
    std::vector<double> times;
    for (uint64_t seed : seeds) {
        const Outcome outcome = play(level, seed, route);
        std::cout << "seed " << seed << ": " << outcome.summary << "\n";
        won += outcome.won ? 1 : 0;
        hearts.push_back(outcome.heartsLost);
        times.push_back(outcome.seconds);
    }
    std::cout << "campaign seeds: level " << level << " won " << won << " of " << seeds.size()
              << ", hearts lost median " << median(hearts) << " worst "
              << *std::max_element(hearts.begin(), hearts.end()) << ", time median "
              << median(times) << " s worst " << *std::max_element(times.begin(), times.end())
              << " s\n";
    EXPECT_GE(won * 10, static_cast<int>(seeds.size()) * 9) << "won on fewer than 9 seeds in 10";
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWinTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
