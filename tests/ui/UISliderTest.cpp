#include <filesystem>
#include <string>

#include "ui/UISlider.h"
#include "ui/UITestSupport.h"

namespace {

class UISliderTest : public UITest {
protected:
    UISlider* makeSlider(int channel = 0, float initialValue = 50)
    {
        return new UISlider({0, 0}, "Master", 3, channel, 400, 40, initialValue);
    }

    // The left button goes down at the point.
    static void press(UISlider* slider, int screenX, int screenY = 0)
    {
        moveCursor(screenX, screenY);
        pressMouse();
        slider->update(1.0 / 60);
        headless::nextFrame();
    }

    // The pointer moves to the point; the button stays as it was.
    static void drag(UISlider* slider, int screenX, int screenY = 0)
    {
        moveCursor(screenX, screenY);
        slider->update(1.0 / 60);
        headless::nextFrame();
    }
};

// The slider spans x -200..200 and y -20..20; a drag that starts on it follows the pointer off the
// track in any direction and stops at exactly 0 and 100.
TEST_F(UISliderTest, ADragStartedOnTheTrackFollowsThePointerAnywhereAndReachesTheEnds)
{
    UISlider* slider = makeSlider();
    press(slider, -100);
    EXPECT_FLOAT_EQ(slider->value, 25.0f);
    struct Case {
        int x, y;
        float value;
    };
    const Case cases[] = {{150, 60, 88},   {-350, -300, 0}, {-199, 0, 0},
                          {199, 0, 100},   {400, 200, 100}, {101, 0, 75}};
    for (const Case& c : cases) {
        drag(slider, c.x, c.y);
        EXPECT_FLOAT_EQ(slider->value, c.value) << c.x << ", " << c.y;
    }
    AudioManager& audio = AudioManager::instance();
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), 0.75f);

    releaseMouse();
    drag(slider, -100, 0); // the button is up: the drag is over
    EXPECT_FLOAT_EQ(slider->value, 75.0f);
}

TEST_F(UISliderTest, APressOffTheTrackDoesNotCatchTheSliderWhenItIsDraggedOnto)
{
    UISlider* slider = makeSlider();
    press(slider, 0, 100);
    drag(slider, 100, 0);
    EXPECT_FLOAT_EQ(slider->value, 50.0f);
    EXPECT_TRUE(slider->hovered);
}

TEST_F(UISliderTest, ChannelChoosesTheVolumeAndPassesAHundredth)
{
    struct Case {
        int channel;
        float bgmGroup, sfxGroup;
    };
    const Case cases[] = {{0, 0.75f, 0.75f}, {1, 0.75f, 1.0f}, {2, 1.0f, 0.75f}};
    for (const Case& c : cases) {
        AudioManager::shutdown();
        UISlider* slider = makeSlider(c.channel);
        press(slider, 100);
        AudioManager& audio = AudioManager::instance();
        EXPECT_FLOAT_EQ(headless::groupVolume(audio.getBGMGroup()), c.bgmGroup) << c.channel;
        EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), c.sfxGroup) << c.channel;
        releaseMouse();
        headless::nextFrame();
        UIManager::instance().remove(slider);
    }
}

TEST_F(UISliderTest, OtherChannelsSetNothing)
{
    UISlider* slider = makeSlider(3);
    headless::clearRecords();
    press(slider, 100);
    EXPECT_FLOAT_EQ(slider->value, 75.0f);
    for (const std::string& line : headless::audioLog()) {
        EXPECT_NE(line.rfind("group ", 0), 0u) << line;
    }
}

// Whole percents: a pointer that moves less than half a percent changes nothing and says nothing.
TEST_F(UISliderTest, PrintsItsSetUpAndEachNewValueOnce)
{
    testing::internal::CaptureStdout();
    UISlider* slider = makeSlider(0, 62);
    press(slider, 100);
    drag(slider, 100);
    drag(slider, 101);
    drag(slider, 104);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Setting up slider at X: 0 Y: 0\n"
              "Width: 400 Height: 40 Initial Value: 62\n"
              "Slider Value: 75\n"
              "Slider Value: 76\n");
}

TEST_F(UISliderTest, DrawsLabelTrackAndAFillInProportionToTheValue)
{
    UISlider* slider = new UISlider({100, -90}, "Music", 0, 1, 400, 40, 25);
    headless::clearRecords();
    slider->draw(animations);

    ASSERT_EQ(headless::draws().size(), 2u);
    expectRectangle(headless::draws()[0], -100, -110, 300, -70, 4);
    expectFlatColour(headless::draws()[0], 0xFFFFFFFF);
    expectRectangle(headless::draws()[1], -100, -110, 0, -70, 3);
    expectFlatColour(headless::draws()[1], 0xFBD12BFF);

    float width = 0;
    float height = 0;
    AEGfxGetPrintSize(slider->font, "Music", 0.4f, &width, &height);
    // A dark outline, then the white label on top, then the value.
    ASSERT_EQ(headless::prints().size(), 6u);
    const headless::PrintCall& text = headless::prints()[4];
    EXPECT_NEAR(text.x, 100.0f / 720 - width / 2, 1e-6);
    // Centred over the track, its baseline 10 pixels above the track's top edge.
    EXPECT_NEAR(text.y, (-90.0f + 20 + 10) / 450, 1e-6);
    EXPECT_FLOAT_EQ(text.scale, 0.4f);

    // The value, dark, centred on the track.
    const headless::PrintCall& value = headless::prints()[5];
    EXPECT_EQ(value.text, "25%");
    AEGfxGetPrintSize(slider->font, "25%", value.scale, &width, &height);
    EXPECT_NEAR(value.x + width / 2, 100.0f / 720, 1e-6);
    EXPECT_NEAR(value.y + height / 2, -90.0f / 450, 1e-6);
    EXPECT_LT(value.colour[0], 0.3f);
    // Capitals at least 14 pixels high: digits stand as tall as capitals, about 70 % of the
    // font's ascent.
    EXPECT_GE(0.7f * height * 450, 14.0f);
}

TEST_F(UISliderTest, OwnFontIsReleasedWithTheSliderAndAMissingOneOnlySkipsTheTexts)
{
    UISlider* slider = makeSlider();
    EXPECT_EQ(headless::fontsLoaded(), 1);
    UIManager::instance().remove(slider);
    EXPECT_EQ(headless::fontsLoaded(), 0);

    std::filesystem::path repository = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    testing::internal::CaptureStderr();
    slider = makeSlider();
    std::string errors = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(repository);

    EXPECT_EQ(errors, "Failed to load UI font!\n");
    slider->draw(animations);
    EXPECT_EQ(headless::draws().size(), 2u);
    EXPECT_TRUE(headless::prints().empty());
}

} // namespace

namespace {

int ticksHeard()
{
    int ticks = 0;
    for (const headless::SoundStart& start : headless::soundsStarted()) {
        ticks += start.path == "Assets/Sounds/slider-step.mp3" ? 1 : 0;
    }
    return ticks;
}

TEST_F(UISliderTest, TheSliderTicksAsItsValueCrossesEachTenth)
{
    UISlider* slider = makeSlider(0, 50);
    struct Case {
        int x;
        float value;
        int ticks;
    };
    // x -200..200 is 0..100: a value of v sits at x = 4 v - 200.
    const Case cases[] = {{-100, 25, 1}, {-88, 28, 1}, {-76, 31, 2},
                          {-84, 29, 3}, {-84, 29, 3}, {200, 100, 4}};
    press(slider, cases[0].x);
    for (const Case& c : cases) {
        AudioManager::instance().update(1);
        drag(slider, c.x);
        EXPECT_FLOAT_EQ(slider->value, c.value);
        EXPECT_EQ(ticksHeard(), c.ticks) << "at " << c.value;
    }
}

} // namespace
