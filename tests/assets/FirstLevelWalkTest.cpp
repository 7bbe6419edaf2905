#include <gtest/gtest.h>

#include "core/SceneManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/BluePlayer.h"
#include "render/Renderer.h"
#include "scenes/SceneGame.h"

// A new player's first act: hold D. The dunes of the first level are walked up and down without
// a jump, under the stone ledge and past the first sand heap (columns 40 to 58). The grunts are
// sent away: this is about the ground, and a grunt met on the way knocks the player back.
TEST(FirstLevelWalkTest, HoldingDAloneCarriesThePlayerPastTheFirstSandHeap)
{
    headless::reset();
    Renderer::instance().init();
    SceneManager& scenes = SceneManager::instance();
    auto* game = new SceneGame(0);
    scenes.pushScene(game);
    scenes.fixedUpdate(1.0 / 60.0);
    for (GameObject* object : game->getObjects()) {
        if (object->kind == ObjectKind::Enemy) {
            object->active = false;
        }
    }
    headless::pressKey(AEVK_D);
    for (int i = 0; i < 4 * 60; ++i) {
        scenes.fixedUpdate(1.0 / 60.0);
        headless::nextFrame();
    }
    const auto* player = static_cast<const BluePlayer*>(game->getObjects().at(0));
    EXPECT_GT(player->bounds.min.x, 58 * 6.0f) << "stopped at x = " << player->position.x;
    scenes.shutdown();
    SceneManager::destroyInstance();
}
