/*
 * Checks placeWindow against one desktop: a 1440 x 900 screen whose usable area starts below a
 * 30-pixel panel, with either a titled frame or no frame. Each case gives a wanted client size,
 * where 0 x 0 asks for a fitted window, and the exact rectangle expected back. Every case must
 * also keep the window, grown by its frame on each side, inside the usable area.
 */
#include <gtest/gtest.h>

#include "core/engine/WindowPlacement.h"

// A 1440 x 900 desktop with a 30-pixel panel on top, and a window frame with a 24-pixel title bar.
TEST(WindowPlacementTest, TheWindowOpensWhollyInsideTheUsableAreaCentredAndPlayable)
{
    struct Case {
        const char* name;
        WindowFrame frame;
        s32 wantedWidth, wantedHeight;
        PixelRect expected;
    };
    const PixelRect usable{0, 30, 1440, 870};
    // Adds 24 pixels above the client area and 1 on each other side.
    const WindowFrame titleBar{24, 1, 1, 1};
    const WindowFrame none{0, 0, 0, 0};
    // Worked: "too small both ways" is raised to 640 x 400 and centred, so x = (1440 - 640) / 2 =
    // 400 and y = 30 + (870 - 400) / 2 = 265; "as wanted" gives y = 54 + (845 - 500) / 2 = 226
    // with the half pixel dropped.
    const Case cases[] = {
        {"fitted to the room", titleBar, 0, 0, {44, 54, 1352, 845}},
        {"fitted, no frame known", none, 0, 0, {24, 30, 1392, 870}},
        {"as wanted", titleBar, 800, 500, {320, 226, 800, 500}},
        {"too low: the smallest height", titleBar, 1438, 200, {1, 276, 1438, 400}},
        {"too small both ways", none, 10, 10, {400, 265, 640, 400}},
        {"taller than the room", titleBar, 1440, 900, {1, 54, 1438, 845}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect window = placeWindow(usable, c.frame, c.wantedWidth, c.wantedHeight, 1440, 900);
        EXPECT_EQ(window.x, c.expected.x);
        EXPECT_EQ(window.y, c.expected.y);
        EXPECT_EQ(window.width, c.expected.width);
        EXPECT_EQ(window.height, c.expected.height);
        // In "taller than the room", y 54 minus the 24 of the title bar gives 30, and 54 + 845 + 1
        // gives 900: the frame touches both edges of the usable area.
        EXPECT_GE(window.x - c.frame.left, usable.x);
        EXPECT_GE(window.y - c.frame.top, usable.y);
        EXPECT_LE(window.x + window.width + c.frame.right, usable.x + usable.width);
        EXPECT_LE(window.y + window.height + c.frame.bottom, usable.y + usable.height);
    }
}
