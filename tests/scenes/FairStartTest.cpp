// Every real level gives the player a fair start: standing still at the start for five seconds,
// it keeps all its hearts and no enemy comes near, whatever the random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/Random.h"
#include "level/LevelLoadouts.h"
#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "scenes/SceneGame.h"
#include "tests/soak/SoakSupport.h"

namespace {

constexpr int fiveSeconds = 300;
// Closer than this, an enemy has as good as reached the player.
constexpr float nearStart = 60.0f;

Box boxAround(const GameObject& obj)
{
    return {{obj.position.x + obj.size.x / 2, obj.position.y + obj.size.y / 2},
            {obj.position.x - obj.size.x / 2, obj.position.y - obj.size.y / 2}};
}

// The shortest distance between two boxes; 0 when they overlap.
float gapBetween(const Box& a, const Box& b)
{
    float dx = std::max({0.0f, a.min.x - b.max.x, b.min.x - a.max.x});
    float dy = std::max({0.0f, a.min.y - b.max.y, b.min.y - a.max.y});
    return std::sqrt(dx * dx + dy * dy);
}

class FairStartTest : public soak::RealLevelsTest,
                      public ::testing::WithParamInterface<std::tuple<int, unsigned>> {};

} // namespace

TEST_P(FairStartTest, PlayerStandingStillAtTheStartIsLeftAloneForFiveSeconds)
{
    const auto [levelIndex, seed] = GetParam();
    seedRandom(seed);
    SceneManager::instance().pushScene(new SceneGame(levelIndex));
    step();
    auto* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    ObjectList& objects = game->getObjects();
    const auto* player = dynamic_cast<const BluePlayer*>(objects.at(0));
    ASSERT_NE(player, nullptr);
    const int hearts = player->hp;
    const Box start = boxAround(*player);

    for (int i = 1; i <= fiveSeconds; ++i) {
        step();
        const std::string when = "at step " + std::to_string(i);
        ASSERT_EQ(player->hp, hearts) << "the player was hurt " << when;
        for (GameObject* obj : objects) {
            const Enemy* enemy = obj->active ? asEnemy(obj) : nullptr;
            if (enemy) {
                ASSERT_GE(gapBetween(boxAround(*enemy), start), nearStart)
                    << "enemy of kind " << static_cast<int>(enemy->enemyKind) << " at ("
                    << enemy->position.x << ", " << enemy->position.y << ") reached the start "
                    << when;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndSeeds, FairStartTest,
    ::testing::Combine(::testing::Range(0, levelCount), ::testing::Values(1u, 2u, 3u, 4u)),
    [](const ::testing::TestParamInfo<std::tuple<int, unsigned>>& info) {
        return "Level" + std::to_string(std::get<0>(info.param) + 1) + "Seed" +
               std::to_string(std::get<1>(info.param));
    });
