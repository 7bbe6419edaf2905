#include <gtest/gtest.h>

#include "core/engine/AEEngine.h"
#include "core/engine/InputModel.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

constexpr u8 keyQ = 'Q';

// The frames of one key that saw it gone down, over `frames` frames after the presses were made.
template <typename StartFrame>
int framesTriggered(StartFrame startFrame, int frames)
{
    int count = 0;
    for (int i = 0; i < frames; ++i) {
        startFrame();
        count += AEInputCheckTriggered(keyQ) ? 1 : 0;
    }
    return count;
}

class InputModelTest : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    InputModel model;
};

} // namespace

TEST_F(InputModelTest, APressAndReleaseBetweenTwoFramesCountsInTheNextFrameOnly)
{
    model.press(keyQ);
    model.release(keyQ);
    model.beginFrame();
    EXPECT_TRUE(model.triggered(keyQ));
    EXPECT_TRUE(model.newlyTriggered(keyQ));
    EXPECT_FALSE(model.held(keyQ));
    model.beginFrame();
    EXPECT_FALSE(model.triggered(keyQ));
}

TEST_F(InputModelTest, AHeldKeyCountsOnceAndPressingItAgainIsNoNewPress)
{
    model.press(keyQ);
    model.beginFrame();
    EXPECT_TRUE(model.triggered(keyQ));
    model.press(keyQ); // a second key mapped to the same code, or a stray event
    model.beginFrame();
    EXPECT_FALSE(model.triggered(keyQ));
    EXPECT_TRUE(model.held(keyQ));
}

TEST_F(InputModelTest, CodeZeroIsNoKey)
{
    model.press(0);
    model.beginFrame();
    EXPECT_FALSE(model.triggered(0));
    EXPECT_FALSE(model.held(0));
}

TEST_F(InputModelTest, KeptPressesCountInTheNextFrameButNotAsNew)
{
    model.press(keyQ);
    model.beginFrame();
    model.keepTriggers(); // the frame ran no fixed step
    model.beginFrame();
    EXPECT_TRUE(model.triggered(keyQ));
    EXPECT_FALSE(model.newlyTriggered(keyQ));
    model.keepTriggers(); // again no fixed step: still carried
    model.beginFrame();
    EXPECT_TRUE(model.triggered(keyQ));
    model.clearTriggers(); // the first fixed step handled it
    EXPECT_FALSE(model.triggered(keyQ));
    model.beginFrame();
    EXPECT_FALSE(model.triggered(keyQ));
}

TEST_F(InputModelTest, AHandledPressIsNotCarried)
{
    model.press(keyQ);
    model.beginFrame();
    model.clearTriggers();
    model.keepTriggers();
    model.beginFrame();
    EXPECT_FALSE(model.triggered(keyQ));
}

TEST_F(InputModelTest, AFreshPressInAFrameAfterACarryIsNew)
{
    model.press('A');
    model.beginFrame();
    model.keepTriggers();
    model.press(keyQ);
    model.beginFrame();
    EXPECT_TRUE(model.triggered('A'));
    EXPECT_FALSE(model.newlyTriggered('A'));
    EXPECT_TRUE(model.newlyTriggered(keyQ));
}

TEST_F(InputModelTest, LosingTheFocusReleasesEverythingButKeepsThePress)
{
    model.press(keyQ);
    model.press(AEVK_LBUTTON);
    model.releaseAll();
    model.beginFrame();
    EXPECT_FALSE(model.held(keyQ));
    EXPECT_FALSE(model.held(AEVK_LBUTTON));
    EXPECT_TRUE(model.triggered(keyQ));
}

// The headless backend feeds the same model: the press and release injected between two frames
// count once, as the SDL backend counts the same events (tests/sdl/SdlInputTest.cpp).
TEST_F(InputModelTest, HeadlessBackendCountsAPressAndReleaseBetweenFramesOnce)
{
    headless::pressKey(keyQ);
    headless::releaseKey(keyQ);
    EXPECT_EQ(framesTriggered(AESysFrameStart, 3), 1);
    EXPECT_FALSE(AEInputCheckCurr(keyQ));
}

TEST_F(InputModelTest, HeadlessPressesShowAtOnceAndEndWithNextFrame)
{
    headless::pressKey(keyQ);
    EXPECT_TRUE(AEInputCheckTriggered(keyQ)); // before any frame starts, as scene tests read it
    headless::nextFrame();
    EXPECT_FALSE(AEInputCheckTriggered(keyQ));
    EXPECT_TRUE(AEInputCheckCurr(keyQ));
    AESysFrameStart();
    EXPECT_FALSE(AEInputCheckTriggered(keyQ));
}

TEST_F(InputModelTest, HeadlessCursorGoesThroughTheModel)
{
    headless::setCursor(12, 34);
    s32 x = 0;
    s32 y = 0;
    AEInputGetCursorPosition(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    headless::reset();
    AEInputGetCursorPosition(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// At a low frame rate a whole word and a quick Ctrl+S fall between two steps: nothing of either
// may be lost, and what a frame without a step saw reaches the next step.
TEST_F(InputModelTest, TextAndShortcutsBetweenTwoStepsAllCount)
{
    model.type("ab");
    model.press(AEVK_CONTROL);
    model.press('S');
    model.release('S');
    model.release(AEVK_CONTROL);
    model.press('P');
    model.beginFrame();
    model.keepTriggers(); // the frame ran no fixed step
    model.type("c\b");
    model.beginFrame();
    EXPECT_EQ(model.typed(), "abc\b");
    EXPECT_TRUE(model.shortcut('S'));
    EXPECT_FALSE(model.shortcut('P'));
    EXPECT_TRUE(model.triggered('P'));
    model.clearTriggers();
    model.beginFrame();
    EXPECT_EQ(model.typed(), "");
    EXPECT_FALSE(model.shortcut('S'));
}
