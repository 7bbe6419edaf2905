// The frame loop's own keys after a frame that ran no fixed step and carried its presses on.
#include <gtest/gtest.h>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

// Counts the left-button presses its updates see as triggered; the count is static so the tests
// can read it without a handle to the scene, and SetUp sets it back to zero.
class PressCountingScene : public Scene {
public:
    bool isLoaded() override { return true; }
    void load() override {}
    void update(double) override { presses += AEInputCheckTriggered(AEVK_LBUTTON) ? 1 : 0; }
    void draw(double) override {}
    void unload() override {}
    static inline int presses = 0;
};

class FrameLoopCarryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        PressCountingScene::presses = 0;
        // The clock and the key state are reset before the scene is pushed, so a frozen clock or a
        // held key from an earlier test cannot leak in.
        WorldClock::instance().reset();
        SceneManager::instance().pushScene(new PressCountingScene());
        // Just over one fixed step of 1/60 s, so that at least one step runs in this frame.
        frame(1.0 / 60 + 0.0001); // loads the scene
    }
    void TearDown() override
    {
        // Destroying the singleton gives the next test's SetUp a fresh manager to push its scene
        // into.
        SceneManager::instance().shutdown();
        SceneManager::destroyInstance();
    }
    void frame(double seconds)
    {
        headless::setFrameTime(seconds);
        loop.runFrame();
    }

    FrameLoop loop;
    static constexpr double shortFrame = 0.002; // no fixed step
};

} // namespace

TEST_F(FrameLoopCarryTest, F3PressedInTheFrameAfterAFrameWithoutAStepIsSeen)
{
    frame(shortFrame); // carries its (empty) presses on
    headless::pressKey(FrameLoop::debugToggleKey);
    frame(shortFrame);
    EXPECT_TRUE(WorldClock::instance().frozen());
}

TEST_F(FrameLoopCarryTest, FiveInTheFrameAfterFreezingGrantsTheWorldOneStep)
{
    WorldClock& clock = WorldClock::instance();
    headless::pressKey(FrameLoop::debugToggleKey);
    frame(shortFrame);
    headless::releaseKey(FrameLoop::debugToggleKey);
    ASSERT_TRUE(clock.frozen());
    headless::pressKey(FrameLoop::singleStepKey);
    frame(shortFrame);
    // The single step key grants exactly one step: the first take succeeds and the second finds
    // none.
    EXPECT_TRUE(clock.takeStep());
    EXPECT_FALSE(clock.takeStep());
}

TEST_F(FrameLoopCarryTest, ACarriedF3DoesNotToggleAgain)
{
    headless::pressKey(FrameLoop::debugToggleKey);
    frame(shortFrame); // frozen; no step in this frame, so its presses are carried
    headless::releaseKey(FrameLoop::debugToggleKey);
    headless::pressKey(FrameLoop::debugToggleKey);
    frame(shortFrame); // running again; carried on as well
    ASSERT_FALSE(WorldClock::instance().frozen());
    // One more frame shows that the carried F3 press is not acted on a second time.
    frame(shortFrame);
    EXPECT_FALSE(WorldClock::instance().frozen());
}

TEST_F(FrameLoopCarryTest, AClickReleasedBeforeAFrameWithoutAStepStillReachesTheNextStep)
{
    headless::pressKey(AEVK_LBUTTON);
    headless::releaseKey(AEVK_LBUTTON);
    frame(shortFrame);
    frame(shortFrame);
    EXPECT_EQ(PressCountingScene::presses, 0);
    // Over these two full-length frames, the click carried through the short frames is seen
    // exactly once.
    frame(1.0 / 60);
    frame(1.0 / 60);
    EXPECT_EQ(PressCountingScene::presses, 1);
}
