#include <gtest/gtest.h>

#include "core/engine/Letterbox.h"

namespace {

constexpr s32 logicalWidth = 1440;
constexpr s32 logicalHeight = 900;

struct PictureCase {
    s32 windowWidth, windowHeight;
    PixelRect expected;
};

TEST(LetterboxTest, PictureIsScaledCentredAndBarred)
{
    const PictureCase cases[] = {
        {1440, 900, {0, 0, 1440, 900}},    // exact fit
        {1280, 800, {0, 0, 1280, 800}},    // same aspect, smaller
        {1920, 1080, {96, 0, 1728, 1080}}, // wider: bars left and right
        {1440, 1200, {0, 150, 1440, 900}}, // taller: bars top and bottom
        {2880, 1800, {0, 0, 2880, 1800}},  // larger than logical
        {721, 450, {1, 0, 720, 450}},      // one spare pixel: the picture keeps its size
    };
    for (const PictureCase& c : cases) {
        PixelRect picture = Letterbox(c.windowWidth, c.windowHeight, logicalWidth, logicalHeight).picture();
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        EXPECT_EQ(picture.x, c.expected.x);
        EXPECT_EQ(picture.y, c.expected.y);
        EXPECT_EQ(picture.width, c.expected.width);
        EXPECT_EQ(picture.height, c.expected.height);
    }
}

struct CursorCase {
    s32 windowWidth, windowHeight;
    f32 windowX, windowY;
    s32 logicalX, logicalY;
};

TEST(LetterboxTest, CursorMapsToLogicalPixelsAndClampsInBars)
{
    const CursorCase cases[] = {
        {1440, 900, 0, 0, 0, 0},
        {1440, 900, 1439.5f, 899.5f, 1439, 899},
        {720, 450, 360, 225, 720, 450},     // half-size window: centre stays centre
        {720, 450, 719.9f, 449.9f, 1439, 899},
        {1920, 1080, 96, 0, 0, 0},          // left edge of the picture, not of the window
        {1920, 1080, 10, 500, 0, 416},      // in the left bar: clamped to the picture's edge
        {1920, 1080, 1910, 500, 1439, 416}, // in the right bar
        {1440, 1200, 720, 100, 720, 0},     // in the top bar
        {1440, 1200, 720, 1190, 720, 899},  // in the bottom bar
        {0, 0, 10, 10, 720, 450},           // minimised: no division by zero
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " at "
                                        << c.windowX << "," << c.windowY);
        s32 x = -1;
        s32 y = -1;
        Letterbox(c.windowWidth, c.windowHeight, logicalWidth, logicalHeight)
            .windowToLogical(c.windowX, c.windowY, &x, &y);
        EXPECT_EQ(x, c.logicalX);
        EXPECT_EQ(y, c.logicalY);
    }
}

TEST(LetterboxTest, BothDirectionsAreInverse)
{
    Letterbox box(1920, 1080, logicalWidth, logicalHeight);
    for (s32 logicalX : {0, 1, 719, 1439}) {
        for (s32 logicalY : {0, 449, 899}) {
            f32 windowX = 0;
            f32 windowY = 0;
            // The centre of a logical pixel lands inside that same pixel on the way back.
            box.logicalToWindow(logicalX + 0.5f, logicalY + 0.5f, &windowX, &windowY);
            s32 x = -1;
            s32 y = -1;
            box.windowToLogical(windowX, windowY, &x, &y);
            EXPECT_EQ(x, logicalX);
            EXPECT_EQ(y, logicalY);
        }
    }
}

TEST(LetterboxTest, StartingWindowIsLargestFittingSixteenByTen)
{
    struct Case {
        s32 availableWidth, availableHeight, width, height;
    };
    const Case cases[] = {
        {1920, 1080, 1440, 900}, // room to spare: never larger than logical
        {1440, 900, 1440, 900},
        {1280, 800, 1280, 800},
        {1366, 728, 1164, 728}, // short usable area (panel): the height decides
        {1024, 768, 1024, 640}, // narrow screen: the width decides
    };
    for (const Case& c : cases) {
        PixelRect window =
            Letterbox::fittingWindow(c.availableWidth, c.availableHeight, logicalWidth, logicalHeight);
        EXPECT_EQ(window.width, c.width) << c.availableWidth << "x" << c.availableHeight;
        EXPECT_EQ(window.height, c.height) << c.availableWidth << "x" << c.availableHeight;
    }
}

} // namespace
