// F3 freezes the game's world alone: the screens over it and between levels keep answering.
#include <gtest/gtest.h>

#include <functional>

#include "core/FrameLoop.h"
#include "core/WorldClock.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTransition.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

class WorldFreezeTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Both levels are written, so each screen's way back into play finds a level file.
        level(1, {{20, 10, 100}});
        level(2, {{20, 10, 100}});
    }

    void frames(int count)
    {
        // Each frame gets slightly more than 1/60 s, so that rounding never leaves a frame just
        // short of a fixed step.
        headless::setFrameTime(1.0 / 60 + 0.0001);
        for (int i = 0; i < count; ++i) {
            loop.runFrame();
        }
    }

    // The key is seen down in one frame and up in the next.
    void tap(u8 key)
    {
        headless::pressKey(key);
        frames(1);
        headless::releaseKey(key);
        frames(1);
    }

    FrameLoop loop;
};

} // namespace

TEST_F(WorldFreezeTest, DeathAndTransitionScreensAnswerAClickWhileTheWorldIsFrozen)
{
    // Two cases: a death screen over a game, and a transition screen alone. Both must end with a
    // single SceneGame on the stack.
    const std::function<void()> screens[] = {
        [] {
            SceneManager::instance().pushScene(new SceneGame(0));
            SceneManager::instance().pushScene(new SceneDeath());
        },
        [] { SceneManager::instance().pushScene(new SceneTransition(1, {})); },
    };
    for (const auto& push : screens) {
        push();
        frames(1);
        tap(FrameLoop::debugToggleKey);
        ASSERT_TRUE(WorldClock::instance().frozen());
        frames(40); // the death screen takes clicks after half a second
        tap(AEVK_LBUTTON);
        frames(1);
        EXPECT_NE(top<SceneGame>(), nullptr);
        EXPECT_EQ(stackSize(), 1u);
        // The world is unfrozen and the stack emptied, so the next case starts from nothing.
        tap(FrameLoop::debugToggleKey);
        SceneManager::instance().shutdown();
    }
}

TEST_F(WorldFreezeTest, AFrozenGameStepsOnlyOnFiveAndStillOpensThePause)
{
    SceneGame::startRun(0);
    SceneManager::instance().pushScene(new SceneGame(0));
    frames(1);
    tap(FrameLoop::debugToggleKey);
    // The run time taken after the freeze must not move during 30 frames. The step key then
    // advances it by exactly one 1/60 s step.
    const double frozenAt = SceneGame::runTime();
    frames(30);
    EXPECT_EQ(SceneGame::runTime(), frozenAt);
    tap(FrameLoop::singleStepKey);
    EXPECT_NEAR(SceneGame::runTime(), frozenAt + 1.0 / 60, 1e-6);
    // Escape still opens the pause while the world is frozen.
    tap(AEVK_ESCAPE);
    EXPECT_NE(top<ScenePause>(), nullptr);
}
