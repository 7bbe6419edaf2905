/*
 * Checks UICrosshair: each new click widens the spread of its bars, capped at 50, and each update
 * narrows it by one down to 0. It also follows the cursor and draws four white bars whose inner
 * ends sit 5 plus the spread pixels from it.
 */
#include <algorithm>

#include "ui/UICrosshair.h"
#include "ui/UITestSupport.h"

namespace {

class UICrosshairTest : public UITest {
protected:
    // The press is released and the frame advanced, so the next press counts as a new click.
    static void click(UICrosshair* crosshair)
    {
        pressMouse();
        crosshair->update(1.0 / 60);
        releaseMouse();
        headless::nextFrame();
    }
};

TEST_F(UICrosshairTest, ClicksSpreadTheBarsUpToFiftyAndTheyCloseOnePerStep)
{
    UICrosshair* crosshair = new UICrosshair({0, 0}, 0);
    // Each click's update nets 9. The sixth click would reach 54 and is held at 50.
    const float afterClick[] = {9, 18, 27, 36, 45, 50};
    for (float expected : afterClick) {
        click(crosshair);
        EXPECT_FLOAT_EQ(crosshair->spread, expected);
    }
    for (int step = 1; step <= 55; ++step) {
        crosshair->update(1.0 / 60);
        EXPECT_FLOAT_EQ(crosshair->spread, std::max(50.0f - step, 0.0f)) << step;
    }
}

TEST_F(UICrosshairTest, HeldButtonDoesNotKeepSpreading)
{
    UICrosshair* crosshair = new UICrosshair({0, 0}, 0);
    pressMouse();
    crosshair->update(1.0 / 60);
    headless::nextFrame();
    crosshair->update(1.0 / 60);
    // The second update sees a held button rather than a new click, so it only closes by one, from
    // 9 to 8.
    EXPECT_FLOAT_EQ(crosshair->spread, 8.0f);
}

TEST_F(UICrosshairTest, FollowsTheCursorAndDrawsFourBarsAroundIt)
{
    UICrosshair* crosshair = new UICrosshair({0, 0}, 0);
    crosshair->spread = 3;
    moveCursor(100, -50);
    crosshair->update(1.0 / 60);
    EXPECT_FLOAT_EQ(crosshair->position.x, 100.0f);
    EXPECT_FLOAT_EQ(crosshair->position.y, -50.0f);

    crosshair->draw(animations);
    ASSERT_EQ(headless::draws().size(), 4u);
    // spread is 2 after the update: the inner ends sit 5 + 2 pixels from the cursor.
    expectRectangle(headless::draws()[0], 83, -51, 93, -49, 4);
    expectRectangle(headless::draws()[1], 107, -51, 117, -49, 4);
    // The vertical bars are 2 wide and run from 7 to 17 pixels below and above y = -50, that is
    // -67..-57 and -43..-33.
    expectRectangle(headless::draws()[2], 99, -67, 101, -57, 4);
    expectRectangle(headless::draws()[3], 99, -43, 101, -33, 4);
    for (const headless::DrawCall& bar : headless::draws()) {
        expectFlatColour(bar, 0xFFFFFFFF);
    }
}

} // namespace
