/*
 * Checks UIButton against the headless engine: hit testing, hover and press state, the draw calls
 * and text it records, its set-up line, its shared font and the sounds it starts. Each button is
 * built on the heap, and its constructor lists it with UIManager, so the fixture's TearDown
 * removes and deletes it. Tests that build several buttons in one loop remove each one by hand.
 * Cursor positions are screen pixels around the window centre with y up. The headless records are
 * cleared just before any draw whose calls are counted.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "ui/UIButton.h"
#include "ui/UITestSupport.h"

namespace {

class UIButtonTest : public UITest {
protected:
    // A 200 by 100 button at the origin, so its half extents are 100 and 50 and the edge cases
    // below sit at ±100 and ±50.
    UIButton* makeButton(int type = 1)
    {
        return new UIButton({0, 0}, "Start Game", 7, type, 0.5f, 200, 100);
    }
};

TEST_F(UIButtonTest, HitTestIsStrictOnEveryEdge)
{
    UIButton* button = makeButton();
    struct Case {
        int x, y;
        bool inside;
    };
    // A point one pixel inside an edge counts and a point on the edge does not, so the hit test is
    // strict on both sides: (99, 49) is inside, while (100, 50) and (-100, 0) are outside.
    const Case cases[] = {
        {0, 0, true},     {-99, 0, true},  {99, 0, true},  {0, 49, true},  {0, -49, true},
        {-100, 0, false}, {100, 0, false}, {0, 50, false}, {0, -50, false}, {99, 49, true},
        {100, 50, false},
    };
    // The mouse stays down for every case, so pressed must follow hovered exactly at each point.
    pressMouse();
    for (const Case& c : cases) {
        moveCursor(c.x, c.y);
        button->update(1.0 / 60);
        EXPECT_EQ(button->hovered, c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(button->pressed, c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(UIButtonTest, HoldingTheMouseAndMovingOntoTheButtonPressesItUntilRelease)
{
    UIButton* button = makeButton();
    // The press begins off the button, at x = 300.
    moveCursor(300, 0);
    pressMouse();
    button->update(1.0 / 60);
    EXPECT_FALSE(button->pressed);

    // A new frame with the button still down: moving onto the button then presses it, so a held
    // press does not have to begin over the button.
    headless::nextFrame();
    moveCursor(10, 10);
    button->update(1.0 / 60);
    EXPECT_TRUE(button->pressed);

    // Releasing clears pressed, but hovered stays because the pointer is still at (10, 10).
    releaseMouse();
    button->update(1.0 / 60);
    EXPECT_FALSE(button->pressed);
    EXPECT_TRUE(button->hovered);
}

TEST_F(UIButtonTest, OnlyTypeOneBecomesPressedButEveryTypeIsDrawn)
{
    moveCursor(0, 0);
    pressMouse();
    // With the mouse down over the centre, only type 1 reports pressed, yet every type records a
    // frame, a face and one print.
    for (int type : {0, 1, 2}) {
        UIButton* button = makeButton(type);
        button->update(1.0 / 60);
        EXPECT_EQ(button->pressed, type == 1) << type;

        headless::clearRecords();
        button->draw(animations);
        ASSERT_EQ(headless::draws().size(), 2u) << type; // frame and face
        ASSERT_EQ(headless::prints().size(), 1u) << type;
        // Removing the button also deletes it, so the next type is drawn alone.
        UIManager::instance().remove(button);
    }
}

TEST_F(UIButtonTest, DrawsAFramedDarkBoxWithTheLabelCentredInWhite)
{
    // Centred at (-300, 120) and 240 by 60, the face spans -420..-180 by 90..150. The frame is
    // drawn first and is 2 pixels larger on each side: -422..-178 by 88..152.
    UIButton* button = new UIButton({-300, 120}, "Restart", 1, 1, 0.5f, 240, 60);
    headless::clearRecords();
    button->draw(animations);

    ASSERT_EQ(headless::draws().size(), 2u);
    expectRectangle(headless::draws()[0], -422, 88, -178, 152, 4);
    expectFlatColour(headless::draws()[0], 0x8B8589FF);
    const headless::DrawCall& box = headless::draws()[1];
    expectRectangle(box, -420, 90, -180, 150, 4);
    expectFlatColour(box, 0x2E2E37FF);

    float width = 0;
    float height = 0;
    // The label is measured with the same font and scale the draw uses, so the expected position
    // follows from the real text size.
    AEGfxGetPrintSize(UIButton::sharedFont(), "Restart", 0.5f, &width, &height);
    ASSERT_GT(width, 0);
    ASSERT_EQ(headless::prints().size(), 1u);
    const headless::PrintCall& text = headless::prints()[0];
    EXPECT_EQ(text.text, "Restart");
    // Print coordinates are normalised by the half window, 720 across and 450 up. Subtracting half
    // the measured width centres the label on x = -300.
    EXPECT_NEAR(text.x, -300.0f / 720 - width / 2, 1e-6);
    // Centred by its capitals, two thirds of the font's ascent.
    EXPECT_NEAR(text.y, 120.0f / 450 - height * 0.68f / 2, 1e-6);
    EXPECT_FLOAT_EQ(text.scale, 0.5f);
    // All four channels at 1 make the label opaque white.
    for (float channel : text.colour) {
        EXPECT_FLOAT_EQ(channel, 1.0f);
    }
}

TEST_F(UIButtonTest, APushButtonUnderThePointerLightsUpAndAHeadingDrawsNoBox)
{
    struct Case {
        int type;
        int cursorX;
        float width;
        u32 frame, face;
    };
    // A push button under the pointer switches both colours. The same button with the pointer at x
    // = 300, or a type 0 box under the pointer, keeps the resting pair.
    const Case cases[] = {
        {1, 0, 200, 0xFFD23CFF, 0x4A4A5CFF},
        {1, 300, 200, 0x8B8589FF, 0x2E2E37FF},
        {0, 0, 200, 0x8B8589FF, 0x2E2E37FF}, // a label box never lights up
        {1, 0, 0, 0, 0},                     // a heading: its text alone
    };
    for (const Case& c : cases) {
        auto* button = new UIButton({0, 0}, "Start Game", 1, c.type, 0.5f, c.width, 100);
        moveCursor(c.cursorX, 0);
        button->update(1.0 / 60);
        headless::clearRecords();
        button->draw(animations);
        // A zero width draws no frame and no face, only the label.
        if (c.width == 0) {
            EXPECT_TRUE(headless::draws().empty());
        } else {
            ASSERT_EQ(headless::draws().size(), 2u);
            expectFlatColour(headless::draws()[0], c.frame);
            expectFlatColour(headless::draws()[1], c.face);
        }
        EXPECT_EQ(headless::prints().size(), 1u);
        UIManager::instance().remove(button);
    }
}

TEST_F(UIButtonTest, InactiveButtonNeitherUpdatesNorDraws)
{
    UIButton* button = makeButton();
    // An inactive button skips both update and draw, even with the mouse down over it.
    button->active = false;
    moveCursor(0, 0);
    pressMouse();
    button->update(1.0 / 60);
    button->draw(animations);
    EXPECT_FALSE(button->hovered);
    EXPECT_FALSE(button->pressed);
    EXPECT_TRUE(headless::draws().empty());
}

TEST_F(UIButtonTest, SetUpLineGivesThePosition)
{
    testing::internal::CaptureStdout();
    // Only the constructor runs here. Default stream formatting prints -120.5 and 30 as given.
    new UIButton({-120.5f, 30}, "Back", 0, 1, 1.0f, 100, 50);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "setting up button at X: -120.5 Y: 30\n");
}

// Buttons share one loaded font. Removing one button keeps the font, removing the last releases it
// and sharedFont reports -1, and the next button loads it again.
TEST_F(UIButtonTest, SharedFontLivesUntilTheLastButtonGoes)
{
    UIManager& manager = UIManager::instance();
    UIButton* first = makeButton();
    UIButton* label = makeButton(0);
    EXPECT_EQ(headless::fontsLoaded(), 1);

    manager.remove(first);
    EXPECT_EQ(headless::fontsLoaded(), 1);
    headless::clearRecords();
    label->draw(animations);
    ASSERT_EQ(headless::prints().size(), 1u);
    EXPECT_EQ(headless::prints()[0].text, "Start Game");

    manager.remove(label);
    EXPECT_EQ(headless::fontsLoaded(), 0);
    EXPECT_EQ(UIButton::sharedFont(), -1);

    makeButton();
    EXPECT_EQ(headless::fontsLoaded(), 1);
    EXPECT_NE(UIButton::sharedFont(), -1);
}

TEST_F(UIButtonTest, MissingFontIsReportedAndTheBoxIsDrawnWithoutText)
{
    // The working directory moves to the temp directory so the font cannot be found. It is
    // restored before any assertion, so a failure cannot leave later tests in the wrong directory.
    std::filesystem::path repository = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    testing::internal::CaptureStderr();
    UIButton* button = makeButton();
    std::string errors = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(repository);

    EXPECT_EQ(errors, "Failed to load UI font!\n");
    // A failed font load still leaves the button listed and drawable: the box appears and the text
    // is skipped.
    EXPECT_EQ(UIManager::instance().getElements().size(), 1u);
    button->draw(animations);
    EXPECT_EQ(headless::draws().size(), 2u);
    EXPECT_TRUE(headless::prints().empty());
}

} // namespace

namespace {

// Paths of every sound started since the last reset, in start order.
std::vector<std::string> soundsHeard()
{
    std::vector<std::string> paths;
    for (const headless::SoundStart& start : headless::soundsStarted()) {
        paths.push_back(start.path);
    }
    return paths;
}

// The pointer comes onto the button (a soft blip), stays there (nothing more), clicks (the click),
// leaves and comes back (the blip again). A heading under the pointer is silent.
TEST_F(UIButtonTest, APushButtonSoundsAsThePointerComesOnAndAsItIsClicked)
{
    const std::string hover = "Assets/Sounds/button-hover.mp3";
    const std::string click = "Assets/Sounds/button-click.mp3";
    UIButton* heading = new UIButton({0, 300}, "Heading", 8, 0, 0.5f, 200, 100);
    UIButton* button = makeButton();
    // One game frame: audio is updated, both widgets see the new cursor position, then the frame
    // advances so the next frame sees held keys as held.
    auto frame = [&](int x, int y) {
        AudioManager::instance().update(1);
        moveCursor(x, y);
        heading->update(1.0 / 60);
        button->update(1.0 / 60);
        headless::nextFrame();
    };
    // The pointer over the heading starts nothing.
    frame(0, 300);
    EXPECT_TRUE(soundsHeard().empty());
    // Entering the button blips once, and moving within it on the next frame starts nothing more.
    frame(0, 0);
    frame(10, 0);
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{hover});
    pressMouse();
    // A press gives one click, and the following held frame adds nothing.
    frame(10, 0);
    frame(10, 0); // held, not clicked again
    releaseMouse();
    // Leaving and coming back blips again, which makes the sequence hover, click, hover.
    frame(300, 0);
    frame(0, 0);
    EXPECT_EQ(soundsHeard(), (std::vector<std::string>{hover, click, hover}));
}

} // namespace
