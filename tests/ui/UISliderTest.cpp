#include <filesystem>

#include "ui/UISlider.h"
#include "ui/UITestSupport.h"

namespace {

class UISliderTest : public UITest {
protected:
    UISlider* makeSlider(int channel = 0, float initialValue = 50)
    {
        return new UISlider({0, 0}, "Master", 3, channel, 400, 40, initialValue);
    }

    static void holdAt(UISlider* slider, int screenX, int screenY = 0)
    {
        moveCursor(screenX, screenY);
        pressMouse();
        slider->update(1.0 / 60);
        headless::nextFrame();
    }
};

TEST_F(UISliderTest, StrictTrackKeepsTheValueInsideAQuarterOfTheEnds)
{
    UISlider* slider = makeSlider();
    struct Case {
        int x;
        float value;
    };
    const Case cases[] = {{-199, 0.25f}, {199, 99.75f}, {0, 50.0f}, {-200, 50.0f}, {200, 50.0f}};
    for (const Case& c : cases) {
        slider->value = 50;
        holdAt(slider, c.x);
        EXPECT_FLOAT_EQ(slider->value, c.value) << c.x;
    }
    AudioManager& audio = AudioManager::instance();
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), 0.5f);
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
        holdAt(slider, 100);
        AudioManager& audio = AudioManager::instance();
        EXPECT_FLOAT_EQ(headless::groupVolume(audio.getBGMGroup()), c.bgmGroup) << c.channel;
        EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), c.sfxGroup) << c.channel;
        UIManager::instance().remove(slider);
    }
}

TEST_F(UISliderTest, OtherChannelsSetNothing)
{
    UISlider* slider = makeSlider(3);
    headless::clearRecords();
    holdAt(slider, 100);
    EXPECT_FLOAT_EQ(slider->value, 75.0f);
    EXPECT_TRUE(headless::audioLog().empty());
}

TEST_F(UISliderTest, LeavingTheTrackOrReleasingKeepsTheLastValue)
{
    UISlider* slider = makeSlider(1);
    holdAt(slider, 100);
    holdAt(slider, 150, 60);
    EXPECT_FLOAT_EQ(slider->value, 75.0f);
    EXPECT_FALSE(slider->hovered);

    releaseMouse();
    moveCursor(-100, 0);
    slider->update(1.0 / 60);
    EXPECT_FLOAT_EQ(slider->value, 75.0f);
    EXPECT_TRUE(slider->hovered);
}

TEST_F(UISliderTest, PrintsItsSetUpAndEveryValueWhileHeld)
{
    testing::internal::CaptureStdout();
    UISlider* slider = makeSlider(0, 62.5f);
    holdAt(slider, 100);
    holdAt(slider, 100);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Setting up slider at X: 0 Y: 0\n"
              "Width: 400 Height: 40 Initial Value: 62.5\n"
              "Slider Value: 75\n"
              "Slider Value: 75\n");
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
    ASSERT_EQ(headless::prints().size(), 5u); // a dark outline, then the white label on top
    const headless::PrintCall& text = headless::prints().back();
    EXPECT_NEAR(text.x, 100.0f / 720 - width / 2, 1e-6);
    // Centred over the track, its baseline 10 pixels above the track's top edge.
    EXPECT_NEAR(text.y, (-90.0f + 20 + 10) / 450, 1e-6);
    EXPECT_FLOAT_EQ(text.scale, 0.4f);
}

TEST_F(UISliderTest, OwnFontIsReleasedWithTheSliderAndAMissingOneOnlySkipsTheLabel)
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
