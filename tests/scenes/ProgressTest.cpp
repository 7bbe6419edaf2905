/*
 * Tests Progress, the record of the highest level reached and of the best level and run times kept
 * in a progress file, both on its own and through the scenes that read and write it: the main
 * menu, the level select, the transition after a won level, the victory screen and the cleared
 * screen of a player's own level file. Scene tests push a scene, step frames with keys and the
 * cursor set through the headless layer, then read the top scene, the UI manager's buttons and the
 * texts printed by a draw. A progress file a test needs is written before any scene is pushed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "core/SaveFiles.h"
#include "level/LevelLibrary.h"
#include "scenes/LevelChoices.h"
#include "scenes/Progress.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneLevelSelect.h"
#include "scenes/SceneLevelCleared.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/support/FileText.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

using namespace scenetest;

namespace {

// The player's progress file, written before the game first reads it.
void writeProgress(const std::string& text)
{
    // The stream does not create folders, so without this the file would not exist and the game
    // would see a new player.
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / "progress.txt") << text;
}

// Every UI element is cast to UIButton unchecked, so it may only be used on screens whose elements
// are all buttons; a set keeps one copy of a repeated label.
std::set<std::string> buttonLabels()
{
    std::set<std::string> labels;
    for (UI* widget : UIManager::instance().getElements()) {
        labels.insert(static_cast<UIButton*>(widget)->label);
    }
    return labels;
}

// Callers clear the records before drawing, so the set holds only that draw's texts.
std::set<std::string> printedTexts()
{
    std::set<std::string> texts;
    for (const auto& print : headless::prints()) {
        texts.insert(print.text);
    }
    return texts;
}

class ProgressTest : public SceneTest {
protected:
    // The key is down for one step and up for the next, so it is seen pressed once.
    static void press(u8 key)
    {
        headless::pressKey(key);
        step();
        headless::releaseKey(key);
        step();
    }

    // Walks the hero of a level with its exit door close by out through that door.
    template <typename Next>
    static Next* winLevel(Scene* game)
    {
        // One step lets the scene start before D is held; then up to 300 steps run until a scene
        // of type Next is on top, and null is returned if none came. D is released either way so
        // later steps do not keep running.
        SceneManager::instance().pushScene(game);
        step();
        headless::pressKey('D');
        for (int i = 0; i < 300 && !top<Next>(); ++i) {
            step();
        }
        headless::releaseKey('D');
        return top<Next>();
    }

    // Clicks the button with that label; false when there is none.
    static bool clickButton(const std::string& label)
    {
        const auto& widgets = UIManager::instance().getElements();
        const auto found = std::find_if(widgets.begin(), widgets.end(), [&](UI* widget) {
            return static_cast<UIButton*>(widget)->label == label;
        });
        if (found == widgets.end()) {
            return false;
        }
        const AEVec2 centre = static_cast<UIButton*>(*found)->position;
        // The button's centre counts from the screen's middle with y up, while the cursor counts
        // from 720 and 450 away with y down.
        headless::setCursor(static_cast<s32>(720 + centre.x), static_cast<s32>(450 - centre.y));
        press(AEVK_LBUTTON);
        return true;
    }

    // Marker 100 is the player at column 20 and 101 the exit door at column 40, near enough for
    // winLevel's 300 steps.
    const std::vector<Marker> quickLevel = {{20, 10, 100}, {40, 10, 101}};
};

} // namespace

TEST(ProgressRecords, BestTimesOnlyImproveAndTheHighestLevelOnlyGrows)
{
    const fs::path file = dataFolder() / "progress-records.txt";
    Progress progress(file);
    EXPECT_EQ(progress.highestLevel(), 0);
    EXPECT_FALSE(progress.bestLevelTime(2));

    // Winning level index 2 (level 3) makes level 4 reachable, which highestLevel gives as index
    // 3.
    const TimeRecord first = progress.recordLevelWon(2, 50);
    EXPECT_TRUE(first.newBest);
    EXPECT_EQ(progress.highestLevel(), 3);
    const TimeRecord slower = progress.recordLevelWon(2, 61);
    EXPECT_FALSE(slower.newBest);
    EXPECT_EQ(slower.seconds, 61);
    EXPECT_EQ(slower.best, 50);
    // 42.5 beats the best of 50, so it replaces it, as the reread below shows.
    EXPECT_TRUE(progress.recordLevelWon(2, 42.5).newBest);
    progress.recordLevelWon(0, 30);
    EXPECT_EQ(progress.highestLevel(), 3) << "winning an earlier level again reaches nothing new";
    // Winning index 5 would reach index 6, but the count stops at the last level, index 5.
    progress.recordLevelWon(5, 90);
    EXPECT_EQ(progress.highestLevel(), 5) << "the last level is the highest there is";
    EXPECT_TRUE(progress.recordRun(700).newBest);
    EXPECT_FALSE(progress.recordRun(701).newBest);

    // A second Progress on the same file sees every record, so each was saved by the time it was
    // made.
    const Progress reread(file);
    EXPECT_EQ(reread.highestLevel(), 5);
    EXPECT_EQ(reread.bestLevelTime(2), 42.5);
    EXPECT_EQ(reread.bestLevelTime(0), 30);
    EXPECT_FALSE(reread.bestLevelTime(1));
    EXPECT_EQ(reread.bestRunTime(), 700);
}

TEST(ProgressRecords, AWrongProgressFileIsClampedAndToldInOneLine)
{
    const fs::path file = dataFolder() / "progress-wrong.txt";
    fs::create_directories(dataFolder());
    // In the file levels count from 1: highest_level 9 exceeds 6, and a level1 time of -4 is below
    // zero.
    std::ofstream(file) << "highest_level = 9\n"
                           "level1_best_seconds = -4\n"
                           "level2_best_seconds = 33\n";
    testing::internal::CaptureStderr();
    const Progress progress(file);
    const std::string said = testing::internal::GetCapturedStderr();
    // Exactly one line is printed, although two values were out of range.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("highest_level = 9 is out of range (1 to 6): kept 6"), std::string::npos)
        << said;
    // The file's 6 is read as index 5, and the time clamped to 0 counts as no best time.
    EXPECT_EQ(progress.highestLevel(), 5);
    EXPECT_FALSE(progress.bestLevelTime(0));
    EXPECT_EQ(progress.bestLevelTime(1), 33);

    // The clamped values are written back to the file.
    EXPECT_EQ(fileText(file), "highest_level = 6\n"
                              "level1_best_seconds = 0\n"
                              "level2_best_seconds = 33\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Progress(file).highestLevel(), 5);
    // Reading the rewritten file prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the clamped values were kept";
}

TEST_F(ProgressTest, ANewPlayerSeesTheMenuAsBeforeWithoutContinueOrLevels)
{
    SceneManager::instance().pushScene(new SceneMainMenu());
    step();
    EXPECT_FALSE(top<SceneMainMenu>()->offersProgress());
    EXPECT_EQ(buttonLabels(), (std::set<std::string>{"Start Game", "Sandbox", "Settings", "Quit"}));
    // C and L are the keys of Continue and Levels, which a new player is not offered.
    press('C');
    press('L');
    EXPECT_NE(top<SceneMainMenu>(), nullptr) << "C and L do nothing without progress";
}

TEST_F(ProgressTest, ContinueShowsThePistolsOfTheHighestLevelReachedThenStartsIt)
{
    // Level 3 is reached, so Continue starts level index 2.
    writeProgress("highest_level = 3\n");
    level(3, quickLevel);
    SceneManager::instance().pushScene(new SceneMainMenu());
    step();
    EXPECT_TRUE(top<SceneMainMenu>()->offersProgress());
    EXPECT_TRUE(buttonLabels().count("Continue"));
    EXPECT_TRUE(buttonLabels().count("Levels"));
    press('C');
    ASSERT_NE(top<SceneTransition>(), nullptr) << "the level's pistols are shown first";
    EXPECT_EQ(top<SceneTransition>()->getLoadout().left, TazerPistol);
    headless::clearRecords();
    // A draw with no update prints the transition screen as it stands.
    SceneManager::instance().draw(1.0 / 60);
    EXPECT_TRUE(printedTexts().count("Level 3: Flooded halls"));
    EXPECT_FALSE(printedTexts().count("Wahoo!")) << "no level was won on the way";
    // The click leaves the transition for the game.
    press(AEVK_LBUTTON);
    ASSERT_NE(top<SceneGame>(), nullptr);
    EXPECT_EQ(top<SceneGame>()->getLevelIndex(), 2);
}

TEST_F(ProgressTest, TheLevelSelectListsTheLevelsReachedAndEscGoesBack)
{
    // 65.5 seconds is shown as 1:05, in whole seconds.
    writeProgress("highest_level = 2\nlevel1_best_seconds = 65.5\n");
    level(2, quickLevel);
    SceneManager::instance().pushScene(new SceneMainMenu());
    step();
    press('L');
    ASSERT_NE(top<SceneLevelSelect>(), nullptr);
    const std::vector<LevelChoice>& choices = top<SceneLevelSelect>()->getChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].title, "1  Dunes  (best 1:05)");
    EXPECT_EQ(choices[1].title, "2  Caverns");
    press(AEVK_ESCAPE);
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
    // The window still exists, so the Esc that closed the level select did not also reach the
    // menu.
    EXPECT_NE(AESysDoesWindowExist(), 0) << "the Esc that left the level select quits nothing";
    press('L');
    // The key 2 picks the second level on the list.
    press('2');
    ASSERT_NE(top<SceneTransition>(), nullptr) << "the level's pistols are shown first";
    press(AEVK_LBUTTON);
    ASSERT_NE(top<SceneGame>(), nullptr);
    EXPECT_EQ(top<SceneGame>()->getLevelIndex(), 1);
}

TEST_F(ProgressTest, WinningACampaignLevelRecordsItAndTheTransitionShowsTheTime)
{
    level(1, quickLevel);
    // The run's timer starts at the first level before the game scene is made.
    SceneGame::startRun(0);
    ASSERT_NE(winLevel<SceneTransition>(new SceneGame(0)), nullptr);
    // Winning index 0 reaches index 1, written as highest_level = 2 in the file.
    EXPECT_EQ(Progress::campaign().highestLevel(), 1);
    ASSERT_TRUE(Progress::campaign().bestLevelTime(0));
    const std::string saved = fileText(dataFolder() / "progress.txt");
    EXPECT_NE(saved.find("highest_level = 2\n"), std::string::npos) << saved;
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    // A win in under a second is shown as 0:00.
    EXPECT_TRUE(printedTexts().count("Level 1 cleared in 0:00, a new best!"));
}

TEST_F(ProgressTest, AWonLevelOffersItsBestRunToWatchFromTheLevelSelect)
{
    level(1, quickLevel);
    level(2, quickLevel);
    SceneGame::startRun(0);
    ASSERT_NE(winLevel<SceneTransition>(new SceneGame(0)), nullptr);
    // Shutting down clears the stack, so the level select is the only scene.
    SceneManager::instance().shutdown();
    SceneManager::instance().pushScene(new SceneLevelSelect());
    step();
    ASSERT_NE(top<SceneLevelSelect>(), nullptr);
    const std::vector<LevelChoice>& choices = top<SceneLevelSelect>()->getChoices();
    ASSERT_EQ(choices.size(), 2u);
    ASSERT_TRUE(choices[0].watchBest) << "level 1 was won";
    EXPECT_FALSE(choices[1].watchBest) << "level 2 was not";
    EXPECT_EQ(buttonLabels().count("Watch best run"), 1u);

    // The file is read before watching so any change by the replay shows.
    const std::string progress = fileText(dataFolder() / "progress.txt");
    SceneManager::instance().popScene();
    // watchBest makes the replay scene, pushed here by hand in place of the level select.
    SceneManager::instance().pushScene(choices[0].watchBest());
    step();
    ASSERT_NE(top<SceneGame>(), nullptr);
    EXPECT_TRUE(top<SceneGame>()->isReplay());
    // The replay gets up to 600 steps to finish, then one more step lets the following scene come
    // in.
    for (int k = 0; k < 600 && top<SceneGame>(); ++k) {
        step();
    }
    step();
    EXPECT_NE(top<SceneLevelSelect>(), nullptr) << "the run ends where it was chosen";
    EXPECT_EQ(fileText(dataFolder() / "progress.txt"), progress) << "watching is no progress";
}

// Winning a level file of the player's own says how long it took, then leads to the main menu.
TEST_F(ProgressTest, APlayersOwnLevelFileIsNoProgress)
{
    level(1, quickLevel);
    const fs::path own = root / "Assets" / "Levels" / "out-level1.txt";
    // A level given by path with an empty Loadout is played as a file, not as a campaign level.
    ASSERT_NE(winLevel<SceneLevelCleared>(new SceneGame(own.string(), Loadout{})), nullptr);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    EXPECT_TRUE(printedTexts().count("Level cleared in 0:00"));
    EXPECT_TRUE(printedTexts().count("Main menu"));
    // Return picks Main menu, and the extra step lets the menu come in.
    press(AEVK_RETURN);
    step();
    ASSERT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(Progress::campaign().highestLevel(), 0);
    // No progress is recorded, so the file is never created.
    EXPECT_FALSE(fs::exists(dataFolder() / "progress.txt"));
}

TEST_F(ProgressTest, OnlyARunFromTheFirstLevelSetsTheBestRun)
{
    level(6, quickLevel);
    // The run starts at index 3 (level 4) and ends by winning index 5, the last level, which leads
    // to the victory screen.
    SceneGame::startRun(3);
    SceneVictory* victory = winLevel<SceneVictory>(new SceneGame(5));
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->getBestText(), "Only a run from level 1 sets a best time");
    EXPECT_EQ(victory->getTimeText(), "Levels 4 to 6 cleared in 0:00");
    EXPECT_FALSE(Progress::campaign().bestRunTime());
    // Clears the stack before the second run.
    SceneManager::instance().shutdown();

    SceneGame::startRun(0);
    victory = winLevel<SceneVictory>(new SceneGame(5));
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->getBestText(), "Best run 0:00: a new best!");
    EXPECT_EQ(victory->getTimeText(), "All 6 levels cleared in 0:00");
    EXPECT_TRUE(Progress::campaign().bestRunTime());
}

TEST_F(ProgressTest, ThePlayersOwnLevelsAreOfferedBesideTheCampaignAndPlayedFromThere)
{
    level(1, quickLevel);
    // The folder of saved levels must exist before the level file is written into it.
    fs::create_directories(savedLevelPath("my-hill").parent_path());
    writeLevel(savedLevelPath("my-hill"), quickLevel);
    SceneManager::instance().pushScene(new SceneMainMenu());
    step();
    // Without progress there is no Continue, yet Levels is offered because a saved level exists.
    EXPECT_FALSE(top<SceneMainMenu>()->offersProgress());
    EXPECT_TRUE(buttonLabels().count("Levels")) << "a player's own level is something to choose";
    press('L');
    ASSERT_NE(top<SceneLevelSelect>(), nullptr);
    EXPECT_TRUE(buttonLabels().count("YOUR LEVELS"));
    // The choices list only the campaign; the saved level has its own button, labelled with its
    // name.
    EXPECT_EQ(top<SceneLevelSelect>()->getChoices().size(), 1u) << "level 1 of the campaign";

    ASSERT_TRUE(clickButton("my-hill"));
    ASSERT_NE(top<SceneGame>(), nullptr);
    // A level file has index -1.
    EXPECT_EQ(top<SceneGame>()->getLevelIndex(), -1) << "played as a level file, not the campaign";
}

// A saved level without an exit, or one whose file has gone since the list was made, is not
// started: the level select stays and says why on screen.
TEST_F(ProgressTest, ASavedLevelThatCannotBePlayedIsRefusedOnTheLevelSelect)
{
    fs::create_directories(savedLevelsFolder());
    // This level has only the player marker, no exit door.
    writeLevel(savedLevelPath("no-exit"), {{20, 10, 100}});
    writeLevel(savedLevelPath("vanishing"), quickLevel);
    SceneManager::instance().pushScene(new SceneLevelSelect());
    step();
    // The file is removed after the level select made its list, so it is listed but cannot be
    // opened.
    fs::remove(savedLevelPath("vanishing"));

    const std::pair<std::string, std::string> refusals[] = {
        {"no-exit", "no-exit lacks an exit door, so it cannot be played."},
        {"vanishing", "vanishing could not be opened."},
    };
    for (const auto& [name, problem] : refusals) {
        ASSERT_TRUE(clickButton(name));
        ASSERT_NE(top<SceneLevelSelect>(), nullptr) << name;
        EXPECT_EQ(stackSize(), 1u) << name;
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        EXPECT_TRUE(printedTexts().count(problem)) << name;
    }
    // The saved levels are removed so later tests do not list them.
    fs::remove_all(savedLevelsFolder());
}
