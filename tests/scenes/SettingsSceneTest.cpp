// The settings screen: what the pause overlay may not touch, what a second visit finds ready, and
// the demonstration world that starts over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSetting.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIManager.h"

using namespace scenetest;

namespace {

class SettingsSceneTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        writeLevel(root / "Assets" / "Levels" / "out-demo-level.txt", {});
    }

    // The audio manager lives for the run; the next test starts a new one.
    void TearDown() override
    {
        SceneTest::TearDown();
        AudioManager::shutdown();
    }

    // Screen pixels: origin at the window centre, y up.
    static void clickAt(int screenX, int screenY)
    {
        headless::setCursor(720 + screenX, 450 - screenY);
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        step();
    }

    static void key(u8 code)
    {
        headless::pressKey(code);
        step();
        headless::releaseKey(code);
        step();
    }

    static int audioLines(const std::string& start)
    {
        const auto& log = headless::audioLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.rfind(start, 0) == 0;
        }));
    }

    // The texts the screens print in one frame.
    static bool printsText(const std::string& text)
    {
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        const auto& prints = headless::prints();
        return std::any_of(prints.begin(), prints.end(),
                           [&](const headless::PrintCall& print) { return print.text == text; });
    }
};

// The pause buttons overlap the sliders: "Continue..." lies on the music slider at 12.5 % and the
// "PAUSED" title on the master slider at 25 %. Neither click may reach the sliders below.
TEST_F(SettingsSceneTest, ClicksOnThePauseOverTheSettingsLeaveEveryVolumeAsItWas)
{
    SceneManager::instance().pushScene(new SceneSetting(0));
    step();
    SceneManager::instance().pushScene(new ScenePause());
    step();
    ASSERT_NE(top<ScenePause>(), nullptr);
    headless::clearRecords();
    clickAt(200, 150); // the title, over the master slider
    clickAt(150, 0);   // "Continue...", over the music slider
    EXPECT_NE(top<SceneSetting>(), nullptr) << "Continue closes the pause";
    step();
    const AudioManager& audio = AudioManager::instance();
    EXPECT_FLOAT_EQ(audio.getMasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getBGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getSFXVolume(), 1.0f);
    EXPECT_EQ(audioLines("group "), 0);
}

TEST_F(SettingsSceneTest, EscapeReturnsToTheMenuAndASecondVisitFindsMusicFontsAndVolumesReady)
{
    SceneManager::instance().pushScene(new SceneSetting(0));
    step();
    EXPECT_TRUE(printsText("100%")) << "the sliders start at the real volumes";
    headless::setCursor(720 + 400, 450 - 150); // the master slider at 75 %
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::setCursor(720 + 300, 450 - 150); // dragged back to 50 %
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    ASSERT_FLOAT_EQ(AudioManager::instance().getMasterVolume(), 0.5f);
    EXPECT_EQ(headless::fontsMade(), 1) << "the label, the sliders and the screen share one font";

    key(AEVK_ESCAPE);
    ASSERT_NE(top<SceneMainMenu>(), nullptr);
    const int fontsMade = headless::fontsMade();
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(AudioManager::instance().musicPlaying(), music::menu) << "the menus share one theme";
    headless::clearRecords();
    key('3');
    ASSERT_NE(top<SceneSetting>(), nullptr);

    EXPECT_EQ(audioLines("load "), 0) << "nothing is decoded again";
    EXPECT_EQ(audioLines("play "), 0) << "the theme goes on without a break";
    EXPECT_EQ(headless::fontsMade(), fontsMade);
    EXPECT_FLOAT_EQ(AudioManager::instance().getMasterVolume(), 0.5f);
    EXPECT_TRUE(printsText("50%"));
}

TEST_F(SettingsSceneTest, TheDemonstrationWorldStartsOverOnceItHasSettled)
{
    SceneManager::instance().pushScene(new SceneSetting(0));
    step();
    SceneSetting* settings = top<SceneSetting>();
    ASSERT_NE(settings, nullptr);
    CellularMatrix& grid = settings->getGrid();
    ASSERT_NE(grid.getElement(120, 5), nullptr);
    delete grid.getElement(120, 5);
    grid.placeElement(120, 5, nullptr);
    step(6 * 60 + 1); // a world that never moves has settled by the second look
    EXPECT_NE(grid.getElement(120, 5), nullptr);
}

} // namespace
