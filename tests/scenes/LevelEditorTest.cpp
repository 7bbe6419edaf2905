#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "editor/EditHistory.h"
#include "editor/SceneDiscardPrompt.h"
#include "editor/SceneLevelList.h"
#include "editor/ScenePlayLoadout.h"
#include "editor/SceneSaveLevel.h"
#include "level/LevelLibrary.h"
#include "level/LevelPieces.h"
#include "level/LevelWriter.h"
#include "objects/BluePlayer.h"
#include "scenes/LevelChoices.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneLevelCleared.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSandbox.h"
#include "scenes/WorldStage.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/support/FileText.h"
#include "ui/UITextBox.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"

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

// Undo brings back the world as it stood before the edit, every cell and colour, even sand that
// fell since; redo brings back the world as it stood before the undo.
TEST_F(LevelEditorTest, UndoAndRedoRestoreTheWorldCellForCell)
{
    LevelEditor editor;
    CellularMatrix grid;
    grid.init(240 * 6, 150 * 6, 6);
    buildLevel(grid);
    const std::string cellsBefore = levelText(grid);
    const std::vector<uint32_t> shadesBefore = colours(grid);

    editor.recordEdit(grid);
    for (int x = 50; x < 60; ++x) {
        grid.setElement(x, 40, new Stone(x, 40, 7, 20 + x % 5));
    }
    for (int x = 100; x < 110; ++x) {
        grid.moveElement(grid.getElement(x, 100), x, 60); // the sand fell since
    }
    const std::string cellsAfter = levelText(grid);
    const std::vector<uint32_t> shadesAfter = colours(grid);
    EXPECT_TRUE(editor.hasUnsavedChanges());

    editor.undo(grid);
    EXPECT_TRUE(levelText(grid) == cellsBefore);
    EXPECT_TRUE(colours(grid) == shadesBefore);
    EXPECT_EQ(placedPieces(grid).size(), 2u);
    editor.redo(grid);
    EXPECT_TRUE(levelText(grid) == cellsAfter);
    EXPECT_TRUE(colours(grid) == shadesAfter);
    editor.redo(grid);
    EXPECT_EQ(editor.getMessage(), "Nothing to redo.");
}

TEST_F(LevelEditorTest, TheHistoryKeepsTheLastHundredSteps)
{
    CellularMatrix grid;
    grid.init(60, 60, 6);
    EditHistory history;
    for (int step = 0; step < 105; ++step) {
        history.record(WorldSnapshot(grid));
    }
    int undone = 0;
    while (history.undo(grid)) {
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(history.redoSteps(), 100u);
    history.record(WorldSnapshot(grid));
    EXPECT_EQ(history.redoSteps(), 0u) << "a new edit forgets what was undone";
}

// A stroke is one step however many steps it spans; a placed or taken piece and the cleared
// world are one each, a refused placing none. Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the buttons walk
// the history.
TEST_F(LevelEditorTest, EachActionOfTheAuthorIsOneStepOfTheHistory)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    const EditHistory& history = sandbox->getEditor().getHistory();
    const auto paletteButton = [](int slot) { return 0.85f + 0.05f - 0.13f * static_cast<float>(slot); };
    const auto clickSlot = [&](int slot) { clickAt(0.9f * 720, paletteButton(slot) * 450); };
    const auto stones = [&grid] {
        int count = 0;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                const Element* cell = grid.getElement(x, y);
                count += cell && cell->type == ElementType::Stone ? 1 : 0;
            }
        }
        return count;
    };
    const auto frame = stones();
    clickAt(-0.9f * 720, 0.6f * 450); // STONE
    headless::setCursor(300, 830);
    headless::pressKey(AEVK_LBUTTON);
    for (int x = 300; x <= 900; x += 150) {
        headless::setCursor(x, 830);
        step();
    }
    headless::releaseKey(AEVK_LBUTTON);
    step();
    EXPECT_EQ(history.undoSteps(), 1u) << "one stroke";
    const auto stroke = stones();
    EXPECT_GT(stroke, frame + 90);

    clickSlot(0);             // START
    clickAt(-100, -450 + 70); // on the stroke's floor
    ASSERT_EQ(placedPieces(grid).size(), 1u);
    EXPECT_EQ(history.undoSteps(), 2u);
    clickAt(-100, -450 + 90); // on the piece: takes it away
    EXPECT_EQ(history.undoSteps(), 3u);
    clickAt(-700 + 50, 0); // into the stone frame's box: no room, no step
    EXPECT_EQ(history.undoSteps(), 3u);
    clickSlot(13); // CLEAR
    EXPECT_EQ(history.undoSteps(), 4u);
    EXPECT_EQ(stones(), frame);

    pressWithControl('Z');
    EXPECT_EQ(stones(), stroke) << "the stroke is back";
    clickSlot(11); // UNDO: the piece taken away comes back
    EXPECT_EQ(placedPieces(grid).size(), 1u);
    clickSlot(12); // REDO
    EXPECT_TRUE(placedPieces(grid).empty());
    headless::pressKey(AEVK_SHIFT);
    pressWithControl('Z');
    headless::releaseKey(AEVK_SHIFT);
    EXPECT_EQ(stones(), frame) << "Ctrl+Shift+Z redoes the clearing";
    pressWithControl('Z');
    pressWithControl('Y');
    EXPECT_EQ(stones(), frame) << "Ctrl+Y redoes too";
    EXPECT_EQ(history.undoSteps(), 4u);
    EXPECT_EQ(history.redoSteps(), 0u);
}

// The eraser's stroke is one step with the pieces it took away: undo brings them back.
TEST_F(LevelEditorTest, UndoingAnEraserStrokeBringsBackItsPieces)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    buildLevel(grid);
    clickAt(-0.9f * 720, -0.45f * 450); // LARGE brush; the eraser is chosen from the start
    headless::setCursor(30 * 6, 897 - 22 * 6); // over the start
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    ASSERT_EQ(placedPieces(grid).size(), 1u);
    pressWithControl('Z');
    EXPECT_EQ(placedPieces(grid).size(), 2u);
}

// Every way out that would throw the world away asks first while there are unsaved changes, and
// goes at once when there are none. "Keep editing" stays; "Discard" goes.
TEST_F(LevelEditorTest, LeavingWithUnsavedChangesAsksFirst)
{
    struct Way {
        const char* name;
        void (*leave)();
        bool (*gone)();
    };
    const Way ways[] = {
        {"Esc", [] { press(AEVK_ESCAPE); }, [] { return top<SceneMainMenu>() != nullptr; }},
        {"G", [] { press('G'); },
         [] {
             auto* sandbox = dynamic_cast<SceneSandbox*>(SceneManager::instance().scenes().front());
             return sandbox->getGrid().getCols() != 240;
         }},
        {"Ctrl+O", [] { pressWithControl('O'); }, [] { return top<SceneLevelList>() != nullptr; }},
        {"closing the window", [] { headless::closeWindow(); step(); },
         [] { return AESysDoesWindowExist() == 0; }},
    };
    for (const Way& way : ways) {
        for (const bool unsaved : {false, true}) {
            headless::reset();
            SceneSandbox* sandbox = open();
            if (unsaved) {
                sandbox->getEditor().clearWorld(sandbox->getGrid());
                way.leave();
                step();
                ASSERT_NE(top<SceneDiscardPrompt>(), nullptr) << way.name;
                EXPECT_FALSE(way.gone()) << way.name;
                clickAt(-170, -60); // "Keep editing"
                step();
                EXPECT_EQ(top<SceneSandbox>(), sandbox) << way.name;
                EXPECT_FALSE(way.gone()) << way.name;
                way.leave();
                step();
                ASSERT_NE(top<SceneDiscardPrompt>(), nullptr) << way.name;
                clickAt(170, -60); // "Discard"
            } else {
                way.leave();
            }
            step();
            EXPECT_TRUE(way.gone()) << way.name << (unsaved ? ", discarded" : ", nothing to lose");
            SceneManager::instance().shutdown();
        }
    }
}

// Saving clears the question: the saved world is not lost by leaving it.
TEST_F(LevelEditorTest, ASavedWorldLeavesWithoutAQuestion)
{
    SceneSandbox* sandbox = open();
    sandbox->getEditor().clearWorld(sandbox->getGrid());
    EXPECT_TRUE(sandbox->getEditor().hasUnsavedChanges());
    pressWithControl('S');
    step();
    press(AEVK_RETURN);
    step();
    EXPECT_FALSE(sandbox->getEditor().hasUnsavedChanges());
    press(AEVK_ESCAPE);
    step();
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
}

// The piece under the cursor is shown before the click: its box shaded green where it fits and red
// where it does not, its sprite faint over it; over the palette there is none.
TEST_F(LevelEditorTest, AChosenPieceIsPreviewedUnderTheCursor)
{
    SceneSandbox* sandbox = open();
    clickAt(0.9f * 720, 0.9f * 450); // START
    const auto shades = [] {
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        std::vector<headless::DrawCall> found;
        for (const headless::DrawCall& call : headless::draws()) {
            if (call.renderMode == AE_GFX_RM_COLOR && call.transparency < 1) {
                found.push_back(call);
            }
        }
        return found;
    };
    headless::setCursor(720, 450);
    std::vector<headless::DrawCall> ghost = shades();
    ASSERT_EQ(ghost.size(), 1u);
    EXPECT_GT(ghost[0].add[1], ghost[0].add[0]) << "green: it fits";
    headless::setCursor(720, 897); // on the stone frame at the bottom: it stands on it
    ghost = shades();
    ASSERT_EQ(ghost.size(), 1u);
    EXPECT_GT(ghost[0].add[1], ghost[0].add[0]);
    headless::setCursor(3, 450); // the box crosses the frame at the left edge
    headless::pressKey(AEVK_TAB);
    step();
    headless::releaseKey(AEVK_TAB);
    ghost = shades();
    ASSERT_EQ(ghost.size(), 1u);
    EXPECT_GT(ghost[0].add[0], ghost[0].add[1]) << "red: no room";
    press(AEVK_TAB);
    headless::setCursor(1400, 450);
    EXPECT_TRUE(shades().empty()) << "over the palette";
    EXPECT_EQ(sandbox->getEditor().getChosenPiece(), 0);
}

// Winning a level played from the editor shows the time it took, then goes back to the editor.
TEST_F(LevelEditorTest, WinningTheEditedLevelShowsItsTimeThenTheEditor)
{
    SceneSandbox* sandbox = open();
    CellularMatrix& grid = sandbox->getGrid();
    for (int x = 1; x < 239; ++x) {
        grid.setElement(x, 10, new Stone(x, 10, 0, 20));
    }
    ASSERT_EQ(clickPiece(grid, *pieceOfCode(100), 30, 11), PieceClick::Placed);
    ASSERT_EQ(clickPiece(grid, *pieceOfCode(101), 50, 11), PieceClick::Placed);
    press('P');
    step();
    press(AEVK_RETURN);
    step();
    ASSERT_NE(top<SceneGame>(), nullptr);
    headless::pressKey('D');
    for (int i = 0; i < 300 && !top<SceneLevelCleared>(); ++i) {
        step();
    }
    headless::releaseKey('D');
    ASSERT_NE(top<SceneLevelCleared>(), nullptr);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    const auto printed = [](const std::string& text) {
        return std::any_of(headless::prints().begin(), headless::prints().end(),
                           [&](const headless::PrintCall& print) { return print.text == text; });
    };
    EXPECT_TRUE(printed("Level cleared in 0:00") || printed("Level cleared in 0:01"));
    EXPECT_TRUE(printed("Back to editor"));
    clickAt(0, -60);
    step();
    EXPECT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(stackSize(), 1u);
}

// The save overlay names the title and picks the pistols; they are written beside the level, offered
// again at the next save, shown in the level lists, and played from the main menu's list.
TEST_F(LevelEditorTest, ALevelKeepsTheTitleAndPistolsItWasSavedWith)
{
    SceneSandbox* sandbox = open();
    buildLevel(sandbox->getGrid());
    pressWithControl('S');
    step();
    SceneSaveLevel* save = top<SceneSaveLevel>();
    ASSERT_NE(save, nullptr);
    clickAt(0, 140); // the title box takes the typing now
    type("My cave!");
    EXPECT_EQ(save->getNameBox()->getText(), "level-1");
    clickAt(0, -60);  // left: normal, then rocket
    clickAt(0, -130); // right: none, then normal
    clickAt(0, -130); // then past the left's rocket to the laser
    EXPECT_EQ(save->getSettings().loadout.left, RocketPistol);
    EXPECT_EQ(save->getSettings().loadout.right, LaserPistol);
    press(AEVK_RETURN);
    ASSERT_EQ(top<SceneSandbox>(), sandbox);
    EXPECT_EQ(fileText(savedLevelsFolder() / "level-1.cfg"),
              "title = My cave!\nleft = rocket\nright = laser\n");
    EXPECT_EQ(savedLevelLabel("level-1"), "My cave!  (level-1)");

    step();
    pressWithControl('S');
    step();
    ASSERT_NE(top<SceneSaveLevel>(), nullptr);
    EXPECT_EQ(top<SceneSaveLevel>()->getTitleBox()->getText(), "My cave!");
    press(AEVK_ESCAPE);
    step();
    press('P');
    step();
    ASSERT_NE(top<ScenePlayLoadout>(), nullptr);
    EXPECT_EQ(top<ScenePlayLoadout>()->getLoadout().left, RocketPistol) << "the level's own";
    EXPECT_EQ(top<ScenePlayLoadout>()->getLoadout().right, LaserPistol);

    SceneManager::instance().shutdown();
    Scene* played = startSavedLevel("level-1");
    SceneManager::instance().pushScene(played);
    step();
    ASSERT_NE(top<SceneGame>(), nullptr);
    EXPECT_EQ(top<SceneGame>()->getLoadout().left, RocketPistol);
    EXPECT_EQ(top<SceneGame>()->getLoadout().right, LaserPistol);
}
