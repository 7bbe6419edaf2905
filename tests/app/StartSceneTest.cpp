/*
 * Checks what startScene makes of each Options start, driving the scenes headlessly frame by frame
 * through the SceneTest fixture. It covers the main menu and the no-scene answers to help and
 * version, a numbered level going on to the next, and a played file with its loadout leading back
 * to the menu. It also covers loadouts from a level's settings file, and files that are missing,
 * cut short or lack a start or an exit. Each test checks which scene ends on top of the stack and
 * what was printed.
 */
#include <gtest/gtest.h>

#include "app/StartScene.h"
#include "level/LevelLoadouts.h"
#include "level/LevelSettings.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneLevelCleared.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/SceneTransition.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

// The player at column 20 on the floor, the exit door beside it.
const std::vector<Marker> shortWalk = {{20, 10, 100}, {40, 10, 101}};

class StartSceneTest : public SceneTest {
protected:
    static void start(const Options& options)
    {
        // One step runs the first frame, in which the start scene may already hand over to
        // another.
        SceneManager::instance().pushScene(startScene(options));
        step();
    }

    template <typename Next>
    static void walkRightUntil()
    {
        // D is held down for up to 300 frames, so a player who never reaches the scene cannot hang
        // the test. It is always released, so later steps do not keep walking.
        headless::pressKey('D');
        for (int i = 0; i < 300 && !top<Next>(); ++i) {
            step();
        }
        headless::releaseKey('D');
    }
};

Options playing(const std::string& file, Loadout loadout)
{
    Options options;
    options.start = Options::Start::LevelFile;
    options.levelFile = file;
    options.loadout = loadout;
    return options;
}

} // namespace

TEST_F(StartSceneTest, NoOptionsStartInTheMainMenuAndHelpStartsNothing)
{
    start(Options{});
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    for (Options::Start answered : {Options::Start::Help, Options::Start::Version}) {
        Options options;
        options.start = answered;
        // Help and version are answered without any scene, so startScene returns null.
        EXPECT_EQ(startScene(options), nullptr);
    }
}

TEST_F(StartSceneTest, ALevelStartsWithItsLoadoutAndGoesOnToTheNext)
{
    level(3, shortWalk);
    Options options;
    options.start = Options::Start::Level;
    options.level = 3;
    start(options);
    SceneGame* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    // options.level counts from 1 and the level index from 0, so level 3 has index 2.
    EXPECT_EQ(game->getLevelIndex(), 2);
    EXPECT_EQ(game->getLoadout().left, levelLoadout(2).left);
    EXPECT_EQ(game->getLoadout().right, levelLoadout(2).right);
    walkRightUntil<SceneTransition>();
    auto* transition = top<SceneTransition>();
    ASSERT_NE(transition, nullptr);
    // The transition already carries the loadout of the next level, index 3.
    EXPECT_EQ(transition->getLoadout().left, levelLoadout(3).left);
}

// The player's file is read from exactly the path given: a backslash in a Linux file name is part
// of the name, not a folder separator.
TEST_F(StartSceneTest, APlayedFileIsReadAsGivenWithItsLoadoutAndWinningItLeadsToTheMenu)
{
    fs::create_directories(root / "my levels");
    const std::string file = (root / "my levels" / "walk\\right.txt").string();
    writeLevel(file, shortWalk);
    start(playing(file, {TazerPistol, -1}));
    SceneGame* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    // A played file has no level index: -1.
    EXPECT_EQ(game->getLevelIndex(), -1);
    EXPECT_EQ(game->getLoadout().left, TazerPistol);
    EXPECT_EQ(game->getLoadout().right, -1);
    // Only the player and the door of the file, so no other level's objects were loaded.
    EXPECT_EQ(game->getObjects().size(), 2u) << "the player and the door of the file";
    walkRightUntil<SceneLevelCleared>();
    ASSERT_NE(top<SceneLevelCleared>(), nullptr);
    // Enter is pressed for one frame and released for the next, which leaves the cleared scene and
    // returns to the menu alone.
    headless::pressKey(AEVK_RETURN);
    step();
    headless::releaseKey(AEVK_RETURN);
    step();
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
}

// A level's settings file names its pistols; --weapons still wins, and a level without the file
// gets the normal pistol.
TEST_F(StartSceneTest, APlayedFileTakesThePistolsOfItsSettingsUnlessWeaponsAreGiven)
{
    const std::string file = (root / "walk.txt").string();
    writeLevel(file, shortWalk);
    struct Case {
        bool settingsFile;
        std::optional<Loadout> given;
        Loadout played;
    };
    const Case cases[] = {
        {true, std::nullopt, {LavaPistol, RocketPistol}},
        {true, Loadout{TazerPistol, -1}, {TazerPistol, -1}},
        {false, std::nullopt, {NormalPistol, -1}},
    };
    for (const Case& c : cases) {
        // The settings file is removed before each case, so one case's file cannot reach the next.
        fs::remove(levelSettingsPath(file));
        if (c.settingsFile) {
            ASSERT_TRUE(writeLevelSettings(file, {"Walk", {LavaPistol, RocketPistol}}));
        }
        Options options;
        options.start = Options::Start::LevelFile;
        options.levelFile = file;
        options.loadout = c.given;
        start(options);
        SceneGame* game = top<SceneGame>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getLoadout().left, c.played.left) << c.settingsFile;
        EXPECT_EQ(game->getLoadout().right, c.played.right) << c.settingsFile;
        // The game scene is popped after each case, so the next start begins on an empty stack.
        SceneManager::instance().popScene();
        step();
    }
}

TEST_F(StartSceneTest, AFileThatCannotBeOpenedSaysSoOnceAndEndsInTheMenu)
{
    const std::string file = (root / "no such level.txt").string();
    ::testing::internal::CaptureStdout();
    start(playing(file, {NormalPistol, -1}));
    step();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The message goes to stdout, once, and the stack is left with only the menu.
    EXPECT_NE(out.find(file + " couldnt be opened\n"), std::string::npos) << out;
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
}

// The start and the exit stand high, in the half of the file that is kept.
TEST_F(StartSceneTest, AFileThatEndsEarlyIsPlayedWithWhatWasRead)
{
    const fs::path file = root / "short.txt";
    writeLevel(file, {{20, 140, 100}, {40, 140, 101}}, 139);
    // Only the first half of the file's bytes is kept.
    fs::resize_file(file, fs::file_size(file) / 2);
    ::testing::internal::CaptureStderr();
    start(playing(file.string(), {NormalPistol, -1}));
    // Three frames, so the short file's single stderr line is written before the check.
    step(3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind(file.string() + ": ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    ASSERT_NE(top<SceneGame>(), nullptr);
    EXPECT_EQ(top<SceneGame>()->getObjects().size(), 2u) << "the player and the exit door";
}

// A level without a start or an exit is not played: its last line on stderr says what it lacks,
// after any line about the file itself, and the game is back on the main menu.
TEST_F(StartSceneTest, AFileWithoutStartOrExitIsNotPlayedAndEndsInTheMenu)
{
    struct Case {
        const char* name;
        std::vector<Marker> cells;
        bool cutInHalf;
        std::string missing;
    };
    const Case cases[] = {
        {"no exit", {{20, 10, 100}}, false, "an exit door"},
        {"no start", {{40, 10, 101}}, false, "a start"},
        {"an unknown code for the exit", {{20, 10, 100}, {40, 10, 105}}, false, "an exit door"},
        {"cut off before its markers", shortWalk, true, "a start and an exit door"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / "unplayable.txt";
        writeLevel(file, c.cells);
        if (c.cutInHalf) {
            fs::resize_file(file, fs::file_size(file) / 2);
        }
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        start(playing(file.string(), {NormalPistol, -1}));
        step();
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string out = ::testing::internal::GetCapturedStdout();
        // Only the last stderr line must be the refusal, since a cut file may first report itself.
        const std::string refusal = file.string() + " lacks " + c.missing + ", so it is not played\n";
        ASSERT_GE(err.size(), refusal.size()) << c.name;
        EXPECT_EQ(err.substr(err.size() - refusal.size()), refusal) << c.name;
        EXPECT_EQ(out.find("Playing"), std::string::npos) << c.name;
        EXPECT_NE(top<SceneMainMenu>(), nullptr) << c.name;
        EXPECT_EQ(stackSize(), 1u) << c.name;
        // The scene stack is emptied between cases, so each case's count of 1 is its own menu.
        SceneManager::instance().shutdown();
    }
}
