/*
 * Drives FrameLoop one frame at a time through the headless control, which sets each frame's
 * length and the keys held, and counts the fixed updates and draws a scene on the SceneManager
 * stack receives. The expected counts fit a fixed step of 1/60 s, with leftover time carried into
 * the next frame and at most one draw per frame. The fixture resets the headless state, the world
 * clock and the static counters before each test, then shuts the scene stack down and destroys the
 * manager afterwards. The FrameLoopInput tests repeat that setup and teardown by hand.
 */
#include <gtest/gtest.h>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

class CountingScene : public Scene {
public:
    bool isLoaded() override { return true; }
    void load() override {}
    // The counters are static so the test can still read them after the manager has taken
    // ownership of the scene and later deleted it.
    void update(double) override { ++updates; }
    void draw(double) override { ++draws; }
    void unload() override {}
    static inline int updates = 0;
    static inline int draws = 0;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        WorldClock::instance().reset();
        // The manager takes the raw pointer but loads the scene only at the first fixed step, so a
        // frame with no step neither updates nor draws it.
        SceneManager::instance().pushScene(new CountingScene());
        // Static counters outlive each test, so they are zeroed here.
        CountingScene::updates = 0;
        CountingScene::draws = 0;
    }
    void TearDown() override
    {
        SceneManager::instance().shutdown();
        // Destroying the singleton gives the next test a fresh manager.
        SceneManager::destroyInstance();
    }
    // Fixed updates run by one frame of the given length.
    int stepsFor(double frameTime)
    {
        int before = CountingScene::updates;
        headless::setFrameTime(frameTime);
        loop.runFrame();
        return CountingScene::updates - before;
    }

    FrameLoop loop;
};

} // namespace

TEST_F(FrameLoopTest, ShortFramesAccumulateUntilAWholeStep)
{
    // 10 ms is under one step, so no update runs and the time is kept; the second 10 ms brings the
    // total to 20 ms, which is one step with about 3.3 ms left over.
    EXPECT_EQ(stepsFor(0.010), 0);
    EXPECT_EQ(stepsFor(0.010), 1);
    EXPECT_EQ(CountingScene::draws, 1); // the scene is drawn only once it is on the stack
}

TEST_F(FrameLoopTest, OneSecondStallRunsSixtyStepsBeforeDrawing)
{
    // 1.001 s times 60 gives 60.06, so 60 steps run within this one frame, followed by a single
    // draw.
    EXPECT_EQ(stepsFor(1.0 + 0.001), 60);
    EXPECT_EQ(CountingScene::draws, 1);
}

// F3 freezes the game's world, not the loop: every scene keeps its fixed steps and answers.
TEST_F(FrameLoopTest, F3FreezesOnlyTheWorldClockAndFiveGrantsItOneStepPerPress)
{
    WorldClock& clock = WorldClock::instance();
    headless::pressKey(FrameLoop::debugToggleKey);
    // 0.51 s holds 30 whole steps of 1/60 s, and the toggle pressed in this frame removes none of
    // them.
    EXPECT_EQ(stepsFor(0.51), 30);
    headless::releaseKey(FrameLoop::debugToggleKey);
    ASSERT_TRUE(clock.frozen());
    // A frozen clock refuses steps until a single-step press grants one.
    EXPECT_FALSE(clock.takeStep());

    headless::pressKey(FrameLoop::singleStepKey);
    stepsFor(0.02);
    EXPECT_TRUE(clock.takeStep());
    EXPECT_FALSE(clock.takeStep());
    stepsFor(0.02); // held, not pressed again
    EXPECT_FALSE(clock.takeStep());

    headless::releaseKey(FrameLoop::singleStepKey);
    headless::pressKey(FrameLoop::debugToggleKey);
    headless::pressKey(FrameLoop::singleStepKey);
    stepsFor(0.02); // leaving the freeze: '5' in the same frame is ignored
    EXPECT_FALSE(clock.frozen());
    // An unfrozen clock grants a step every time it is asked.
    EXPECT_TRUE(clock.takeStep());
    EXPECT_TRUE(clock.takeStep());
}

TEST_F(FrameLoopTest, ClosingTheWindowFinishesThePass)
{
    headless::closeWindow();
    headless::setFrameTime(1.0 / 60 + 0.0001);
    // 1/60 s plus 0.1 ms gives exactly one step despite rounding; runFrame returns false for the
    // closed window yet still runs that step and the draw.
    EXPECT_FALSE(loop.runFrame());
    EXPECT_EQ(CountingScene::updates, 1);
    EXPECT_EQ(CountingScene::draws, 1);
}

namespace {

class ClickCountingScene : public Scene {
public:
    bool isLoaded() override { return true; }
    void load() override {}
    // Counts one click for each fixed update in which the left button reads as triggered.
    void update(double) override { clicks += AEInputCheckTriggered(AEVK_LBUTTON) ? 1 : 0; }
    void draw(double) override {}
    void unload() override {}
    static inline int clicks = 0;
};

} // namespace

TEST(FrameLoopInput, AClickInAFrameWithoutAFixedStepReachesTheNextStepOnce)
{
    headless::reset();
    SceneManager::instance().pushScene(new ClickCountingScene());
    FrameLoop loop;
    // Slightly over 1/60 s, so this frame runs exactly one step.
    headless::setFrameTime(1.0 / 60 + 0.0001);
    loop.runFrame(); // loads the scene
    headless::setFrameTime(0.005);
    headless::pressKey(AEVK_LBUTTON);
    headless::releaseKey(AEVK_LBUTTON);
    headless::pressKey(AEVK_LBUTTON); // went down and back up between two frames
    loop.runFrame();                  // no fixed step in this frame
    headless::releaseKey(AEVK_LBUTTON);
    headless::setFrameTime(0.02);
    // The first 20 ms frame, added to the 5 ms kept, runs one step, which sees the click; the
    // second frame runs one more step, which must not see it again.
    loop.runFrame();
    loop.runFrame();
    EXPECT_EQ(ClickCountingScene::clicks, 1);
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
}

TEST(FrameLoopInput, APressIsSeenByOnlyTheFirstFixedStepOfASlowFrame)
{
    headless::reset();
    SceneManager::instance().pushScene(new ClickCountingScene());
    ClickCountingScene::clicks = 0;
    FrameLoop loop;
    headless::setFrameTime(1.0 / 60 + 0.0001);
    loop.runFrame();
    // The press is made before the frame, so the trigger is pending when the frame's first step
    // runs.
    headless::pressKey(AEVK_LBUTTON);
    headless::setFrameTime(5.0 / 60);
    loop.runFrame(); // five fixed steps
    EXPECT_EQ(ClickCountingScene::clicks, 1);
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
}
