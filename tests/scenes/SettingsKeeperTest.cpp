/*
 * Tests that settings.txt in the config folder is written only once values stop changing, and that
 * saved volumes reach the audio at start. A slider held under the left button is not saved until
 * settleSeconds after release. A window size is saved once it holds still, and fullscreen keeps
 * the windowed size. Each test resets the headless engine and shuts the audio singleton down
 * afterwards, and drives the keeper frame by frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "audio/AudioManager.h"
#include "core/SaveFiles.h"
#include "core/engine/headless/HeadlessControl.h"
#include "scenes/SettingsKeeper.h"

namespace {

namespace fs = std::filesystem;

std::string savedText()
{
    std::ifstream in(configFolder() / "settings.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool saved(const std::string& line)
{
    // The trailing newline keeps a shorter value from matching a longer one: "master_volume = 10"
    // would otherwise be found inside a line reading "master_volume = 100".
    return savedText().find(line + "\n") != std::string::npos;
}

class SettingsKeeperTest : public testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    void TearDown() override { AudioManager::shutdown(); }

    // Frames of 1/60 s, as the frame loop runs them.
    void run(double seconds)
    {
        // The frame count is compared as a double, so a fractional count rounds up: 0.5 s runs 30
        // frames, and 1.05 s runs 63.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            headless::nextFrame();
            keeper.update(1.0 / 60);
        }
    }

    // Members are built in declaration order, so file exists before keeper is constructed with it.
    SettingsFile file{configFolder() / "settings.txt"};
    SettingsKeeper keeper{file};
};

} // namespace

TEST_F(SettingsKeeperTest, ASliderIsSavedOnceReleasedNotWhileItIsDragged)
{
    // The first second writes the starting values; the later checks compare against this line.
    run(1);
    ASSERT_TRUE(saved("master_volume = 100"));
    headless::pressKey(AEVK_LBUTTON);
    AudioManager::instance().setMasterVolume(0.3f);
    run(1);
    EXPECT_TRUE(saved("master_volume = 100")) << "still dragging";
    headless::releaseKey(AEVK_LBUTTON);
    // The extra 0.1 s is a margin past the settle time.
    run(SettingsKeeper::settleSeconds + 0.1);
    EXPECT_TRUE(saved("master_volume = 30"));
}

TEST_F(SettingsKeeperTest, TheWindowIsSavedOnceItHoldsStillAndFullscreenKeepsTheWindowsSize)
{
    AESysSetWindowSize(1000, 640);
    run(SettingsKeeper::settleSeconds / 2);
    AESysSetWindowSize(1200, 750);
    run(SettingsKeeper::settleSeconds / 2);
    EXPECT_FALSE(saved("window_width = 1000")) << "a size passed through while resizing";
    run(SettingsKeeper::settleSeconds);
    EXPECT_TRUE(saved("window_width = 1200"));
    EXPECT_TRUE(saved("window_height = 750"));

    AESysSetFullscreen(true);
    AESysSetWindowSize(1920, 1080);
    run(1);
    EXPECT_TRUE(saved("fullscreen = yes"));
    EXPECT_TRUE(saved("window_width = 1200")) << "the window's own size, to go back to";
}

TEST_F(SettingsKeeperTest, TheSavedVolumesAreGivenToTheAudioAtStart)
{
    Settings quiet;
    quiet.masterVolume = 20;
    quiet.musicVolume = 45;
    file.save(quiet);
    // A fresh keeper reads the same file: 20 gives 0.2 and 45 gives 0.45, while the sound-effects
    // volume, left unset, reads as full.
    SettingsKeeper(file).applySaved();
    EXPECT_FLOAT_EQ(AudioManager::instance().getMasterVolume(), 0.2f);
    EXPECT_FLOAT_EQ(AudioManager::instance().getBGMVolume(), 0.45f);
    EXPECT_FLOAT_EQ(AudioManager::instance().getSFXVolume(), 1.0f);
}
