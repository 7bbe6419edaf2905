#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "editor/SceneLevelList.h"
#include "editor/ScenePlayLoadout.h"
#include "editor/SceneSaveLevel.h"
#include "level/LevelLibrary.h"
#include "level/LevelPieces.h"
#include "level/LevelWriter.h"
#include "objects/BluePlayer.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSandbox.h"
#include "scenes/WorldStage.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/support/FileText.h"
#include "ui/UITextBox.h"
#include "world/Sand.h"

using namespace scenetest;

namespace {

class LevelEditorTest : public SceneTest {
protected:
    SceneSandbox* open()
    {
        SceneManager::instance().pushScene(new SceneSandbox());
        step();
        return top<SceneSandbox>();
    }

    static void press(u8 key)
    {
        headless::pressKey(key);
        step();
        headless::releaseKey(key);
    }

    // Both keys go down and up again before the step reads them, as in a quick Ctrl+S at a low
    // frame rate.
    static void pressWithControl(u8 key)
    {
        headless::pressKey(AEVK_CONTROL);
        headless::pressKey(key);
        headless::releaseKey(key);
        headless::releaseKey(AEVK_CONTROL);
        step();
    }

    // All of the text is typed before the next step, as at a low frame rate.
    static void type(const std::string& text)
    {
        headless::typeText(text);
        step();
    }

    // A click at a screen point (origin at the window centre, y up), answered in the same step.
    static void clickAt(float x, float y)
    {
        headless::setCursor(static_cast<s32>(x + 720), static_cast<s32>(450 - y));
        press(AEVK_LBUTTON);
    }

    // A start on the floor at the left, an exit at the right, and sand hanging in the air that
    // falls as soon as the world steps.
    static void buildLevel(CellularMatrix& grid)
    {
        ASSERT_EQ(clickPiece(grid, *pieceOfCode(100), 30, 20), PieceClick::Placed);
        ASSERT_EQ(clickPiece(grid, *pieceOfCode(101), 200, 20), PieceClick::Placed);
        for (int x = 100; x < 110; ++x) {
            grid.setElement(x, 100, new Sand(x, 100, 0, 14));
        }
    }

    static std::vector<uint32_t> colours(const CellularMatrix& grid)
    {
        std::vector<uint32_t> all;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                all.push_back(cellColour(grid, x, y));
            }
        }
        return all;
    }
};

} // namespace

TEST_F(LevelEditorTest, OnlyLettersDigitsDashAndUnderscoreMakeALevelName)
{
    for (const char* good : {"level-1", "My_Level_2", "X"}) {
        EXPECT_EQ(levelNameProblem(good), "") << good;
    }
    const std::string tooLong(41, 'a');
    for (const std::string bad : {"", "../up", "a/b", "/etc/passwd", "two words", "dot.txt",
                                  "caf\xc3\xa9", tooLong.c_str()}) {
        EXPECT_NE(levelNameProblem(bad), "") << bad;
        std::string error;
        CellularMatrix grid;
        grid.init(60, 60, 6);
        EXPECT_FALSE(saveLevel(bad, grid, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(levelNameProblem(""), "Type a name for the level.");
    EXPECT_FALSE(fs::exists(root / "data")) << "a refused name writes nothing anywhere";
}

TEST_F(LevelEditorTest, TheDefaultNameIsTheFirstFreeLevelNumber)
{
    EXPECT_EQ(firstFreeLevelName(), "level-1");
    fs::create_directories(savedLevelsFolder());
    for (const char* taken : {"level-1.txt", "level-3.txt", "level-2.png", "bad name.txt"}) {
        std::ofstream(savedLevelsFolder() / taken) << "3\n";
    }
    EXPECT_EQ(firstFreeLevelName(), "level-2");
    EXPECT_EQ(savedLevelNames(), (std::vector<std::string>{"level-1", "level-3"}));
}

// Ctrl+S offers level-1; an emptied name is refused on the overlay, a typed one is saved as the
// world stands, and the editor keeps the name for the next save.
TEST_F(LevelEditorTest, CtrlSSavesTheWorldUnderTheTypedName)
{
    SceneSandbox* sandbox = open();
    buildLevel(sandbox->getGrid());
    pressWithControl('S');
    step();
    SceneSaveLevel* save = top<SceneSaveLevel>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getNameBox()->getText(), "level-1");
    type(std::string(7, '\b'));
    press(AEVK_RETURN);
    EXPECT_EQ(top<SceneSaveLevel>(), save);
    EXPECT_EQ(save->getProblem(), "Type a name for the level.");

    type("my-2 .x/_X");
    EXPECT_EQ(save->getNameBox()->getText(), "my-2x_X");
    type("\b\b\b_X");
    press(AEVK_RETURN);
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    const fs::path file = root / "data" / "grainfire" / "levels" / "my-2_X.txt";
    EXPECT_TRUE(fileText(file) == levelText(sandbox->getGrid()));
    EXPECT_EQ(sandbox->getEditor().getLevelName(), "my-2_X");
    EXPECT_EQ(sandbox->getEditor().getMessage(), "Saved as my-2_X.");
}

// Another level's name is only written over when the player saves again; the level's own name
// (the one it was opened or saved under) is saved over at once.
TEST_F(LevelEditorTest, AnotherLevelsNameIsReplacedOnlyAtTheSecondAsking)
{
    fs::create_directories(savedLevelsFolder());
    std::ofstream(savedLevelsFolder() / "x.txt") << "3\n";
    SceneSandbox* sandbox = open();
    pressWithControl('S');
    step();
    type(std::string(7, '\b') + "x");
    press(AEVK_RETURN);
    ASSERT_NE(top<SceneSaveLevel>(), nullptr);
    EXPECT_EQ(top<SceneSaveLevel>()->getProblem(), "x already exists: save again to replace it.");
    EXPECT_EQ(fileText(savedLevelsFolder() / "x.txt"), "3\n");
    press(AEVK_RETURN);
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_TRUE(fileText(savedLevelsFolder() / "x.txt") == levelText(sandbox->getGrid()));

    step();
    pressWithControl('S');
    step();
    EXPECT_EQ(top<SceneSaveLevel>()->getNameBox()->getText(), "x");
    press(AEVK_RETURN);
    EXPECT_EQ(top<SceneSandbox>(), sandbox) << "its own name is saved over at once";
}

TEST_F(LevelEditorTest, AFailedSaveIsSaidOnTheOverlayWhichStays)
{
    fs::create_directories(root / "data" / "grainfire");
    std::ofstream(root / "data" / "grainfire" / "levels") << "a file where the folder belongs";
    SceneSandbox* sandbox = open();
    pressWithControl('S');
    step();
    testing::internal::CaptureStderr();
    press(AEVK_RETURN);
    const std::string said = testing::internal::GetCapturedStderr();
    SceneSaveLevel* save = top<SceneSaveLevel>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getProblem().rfind("Not saved: ", 0), 0u) << save->getProblem();
    EXPECT_NE(said.find("The level was not saved"), std::string::npos) << said;
    press(AEVK_ESCAPE);
    step();
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
}

// A game level opens as a copy: it fills the world, and saving writes one of the player's levels.
TEST_F(LevelEditorTest, CtrlOOpensAGameLevelAsACopy)
{
    level(1, {{20, 10, 100}, {200, 10, 101}, {120, 10, 110}});
    const std::string gameFile = fileText(root / "Assets" / "Levels" / "out-level1.txt");
    SceneSandbox* sandbox = open();
    pressWithControl('O');
    step();
    ASSERT_NE(top<SceneLevelList>(), nullptr);
    clickAt(-300, 170); // "Level 1"
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_TRUE(levelText(sandbox->getGrid()) == gameFile);
    EXPECT_EQ(sandbox->getEditor().getLevelName(), "");
    EXPECT_EQ(placedPieces(sandbox->getGrid()).size(), 3u);
}

// With a piece chosen a click places it rather than paints; the eraser (the sandbox's first
// choice) takes away a piece whose box it touches, and a material never paints over a marker.
TEST_F(LevelEditorTest, PiecesArePlacedByClicksAndTakenAwayByTheEraser)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    headless::setCursor(static_cast<s32>(1440 * 0.95), static_cast<s32>(450 * 0.1)); // START
    press(AEVK_LBUTTON);
    headless::setCursor(723, 453); // world (720, 444): the centre of cell (120, 74)
    press(AEVK_LBUTTON);
    ASSERT_EQ(placedPieces(grid).size(), 1u);
    const PlacedPiece start = placedPieces(grid)[0];
    EXPECT_EQ(grid.getElement(120, 74), nullptr) << "a placing click paints nothing";

    headless::setCursor(72, 180); // STONE, which paints over the marker's own cell in vain
    press(AEVK_LBUTTON);
    headless::setCursor(start.x * 6 + 3, 897 - start.y * 6); // the marker cell's centre
    press(AEVK_LBUTTON);
    ASSERT_EQ(placedPieces(grid).size(), 1u);

    headless::setCursor(72, 720); // ERASE
    press(AEVK_LBUTTON);
    headless::setCursor(723, 453);
    press(AEVK_LBUTTON);
    EXPECT_TRUE(placedPieces(grid).empty());
}

TEST_F(LevelEditorTest, AWorldWithoutStartOrExitIsNotPlayedAndTheEditorSaysWhy)
{
    SceneSandbox* sandbox = open();
    press('P');
    step();
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(sandbox->getEditor().getMessage(), "Place a start and an exit door to play.");
    clickPiece(sandbox->getGrid(), *pieceOfCode(100), 30, 20);
    press('P');
    step();
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(sandbox->getEditor().getMessage(), "Place an exit door to play.");
}

// A saved level whose exit is held by a code the game does not know opens without it: the cell is
// empty, and playing is refused with the reason on screen.
TEST_F(LevelEditorTest, AnOpenedLevelWithoutAnExitIsNotPlayedAndTheEditorShowsWhy)
{
    fs::create_directories(savedLevelsFolder());
    writeLevel(savedLevelPath("broken"), {{20, 10, 100}, {200, 10, 105}});
    SceneSandbox* sandbox = open();
    pressWithControl('O');
    step();
    ASSERT_NE(top<SceneLevelList>(), nullptr);
    testing::internal::CaptureStderr();
    clickAt(300, 170); // the first of "YOUR LEVELS"
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(sandbox->getEditor().getLevelName(), "broken");
    EXPECT_NE(said.find("cell (200, 10) holds 105"), std::string::npos) << said;
    EXPECT_EQ(sandbox->getGrid().getElement(200, 10), nullptr);

    press('P');
    step();
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    EXPECT_TRUE(std::any_of(headless::prints().begin(), headless::prints().end(),
                            [](const headless::PrintCall& print) {
                                return print.text == "Place an exit door to play.";
                            }));
}

// Level files hold 240 x 150 cells: a world of another size is neither saved, opened nor played.
TEST_F(LevelEditorTest, OnlyAWorldOfTheLevelsSizeIsSavedOrPlayed)
{
    LevelEditor editor;
    CellularMatrix wide;
    wide.init(612 * 6, 384 * 6, 6);
    clickPiece(wide, *pieceOfCode(100), 30, 20);
    clickPiece(wide, *pieceOfCode(101), 200, 20);
    EXPECT_FALSE(editor.openPlay(wide));
    EXPECT_FALSE(editor.openSave(wide));
    EXPECT_FALSE(editor.openList(wide));
    EXPECT_EQ(editor.getMessage(),
              "Only a 240 x 150 world can be a level: switch the world size back to save or play.");
    EXPECT_EQ(SceneManager::instance().pendingAdditions(), 0u);
}

// The world under the game is never stepped: back from the pause, it is the world as it was, cell
// for cell, the sand still hanging in the air.
TEST_F(LevelEditorTest, PlayAndBackToTheEditorFindsTheWorldCellForCell)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    buildLevel(grid);
    const std::string cells = levelText(grid);
    const std::vector<uint32_t> shades = colours(grid);

    press('P');
    step();
    ScenePlayLoadout* loadout = top<ScenePlayLoadout>();
    ASSERT_NE(loadout, nullptr);
    clickAt(0, -30); // the right button's pistol moves on past the left one's
    step();
    EXPECT_EQ(loadout->getLoadout().right, LaserPistol);
    press(AEVK_RETURN);
    step();
    SceneGame* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLoadout().left, NormalPistol);
    EXPECT_EQ(game->getLoadout().right, LaserPistol);
    step(60);
    press(AEVK_ESCAPE);
    step();
    ASSERT_NE(top<ScenePause>(), nullptr);
    clickAt(0, -300); // "Back to editor"

    ASSERT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(levelText(grid) == cells);
    EXPECT_TRUE(colours(grid) == shades);
    step();
    EXPECT_FALSE(levelText(grid) == cells) << "the editor's world runs again: the sand falls";
    EXPECT_EQ(sandbox->getEditor().getMessage(),
              "Back in the editor: the world is as it was before playing.");
}

TEST_F(LevelEditorTest, DyingInALevelPlayedFromTheEditorLeadsBackToIt)
{
    SceneSandbox* sandbox = open();
    buildLevel(sandbox->getGrid());
    press('P');
    step();
    press(AEVK_RETURN);
    step();
    SceneGame* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    static_cast<BluePlayer*>(game->getObjects()[0])->hp = 0;
    step(2);
    ASSERT_NE(top<SceneDeath>(), nullptr);
    step(40);
    clickAt(0, 0);
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(LevelEditorTest, TabPutsThePalettesAwaySoTheWorldsEdgesTakePieces)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    headless::setCursor(static_cast<s32>(1440 * 0.95), static_cast<s32>(450 * 0.1)); // START
    press(AEVK_LBUTTON);
    press(AEVK_TAB);
    headless::setCursor(57, 453); // under the hidden SIZE buttons: the centre of cell (9, 74)
    press(AEVK_LBUTTON);
    ASSERT_EQ(placedPieces(grid).size(), 1u) << "the click went to the world";
    EXPECT_LT(placedPieces(grid)[0].x, 15);

    headless::setCursor(static_cast<s32>(1440 * 0.95), static_cast<s32>(450 * 0.1));
    press(AEVK_LBUTTON); // where START's button was: a start is placed, it replaces the first
    ASSERT_EQ(placedPieces(grid).size(), 1u);
    EXPECT_GT(placedPieces(grid)[0].x, 220);

    press(AEVK_TAB);
    headless::setCursor(72, 180); // STONE, with the palettes back: a choice, not a place
    press(AEVK_LBUTTON);
    headless::setCursor(723, 453);
    press(AEVK_LBUTTON);
    EXPECT_EQ(placedPieces(grid).size(), 1u);
    EXPECT_NE(grid.getElement(120, 74), nullptr) << "stone painted in the middle";
}
