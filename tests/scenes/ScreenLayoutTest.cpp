/*
 * Opens a series of screens and overlays one after another, draws one frame of each, and checks
 * that every printed line has capitals at least 14 units tall and a box at least 8 units inside a
 * 1440 by 900 window centred on the origin. SetUp writes two small levels, an empty demo level and
 * a progress file that reaches level 6, so the menus show their fullest contents. Each screen's
 * opener pushes scenes and drives input through the headless engine. The test then steps twice,
 * checks, and shuts the manager down so the next screen starts from an empty stack.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/SaveFiles.h"
#include "level/LevelLibrary.h"
#include "level/LevelPieces.h"
#include "objects/BluePlayer.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneLevelCleared.h"
#include "scenes/SceneLevelSelect.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

// Every text on every screen stays clear of the window's edges and has capitals a player can read
// at the game's own window size.
constexpr float edgeMargin = 8;
constexpr float smallestCapitals = 14;
// Half of the 1440 by 900 window that clickAt maps onto, so text boxes are compared against plus
// or minus 720 and 450 in centred coordinates.
constexpr float halfWidth = 720;
constexpr float halfHeight = 450;

class ScreenLayoutTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The player start, entrance door, exit door and one grunt, so a game screen has every
        // object and the hearts to draw.
        const std::vector<Marker> level = {{20, 10, 100}, {12, 10, 102}, {200, 10, 101},
                                           {120, 10, 110}};
        this->level(1, level);
        this->level(2, level); // two pistols: both weapon panels show

        // No extra cells: just the bedrock frame and stone floor that writeLevel always adds.
        writeLevel(root / "Assets" / "Levels" / "out-demo-level.txt", {});
        // Every level reached, with the longest titles and times: the menu shows Continue and
        // Levels, and the level select all its entries.
        fs::create_directories(dataFolder());
        // Highest level 6 unlocks every entry, and times of 3599 and 5999 seconds give the widest
        // time strings.
        std::ofstream(dataFolder() / "progress.txt")
            << "highest_level = 6\nlevel6_best_seconds = 3599\nrun_best_seconds = 5999\n";
    }

    // Down for one step and up for the next, so the scene sees the press and the release in
    // separate input frames.
    static void press(u8 key)
    {
        headless::pressKey(key);
        step();
        headless::releaseKey(key);
        step();
    }

    // Control stays held across both frames of the press, making a chord such as Ctrl+S.
    static void pressWithControl(u8 key)
    {
        headless::pressKey(AEVK_CONTROL);
        press(key);
        headless::releaseKey(AEVK_CONTROL);
    }

    // A click at a point in the engine's normalised coordinates.
    static void clickAt(float nx, float ny)
    {
        // The normalised y is flipped into pixel rows that grow downward; for example (0.9, 0.6)
        // becomes pixel (1368, 180), and (0, 0.99) becomes (720, 4).
        headless::setCursor(static_cast<s32>((nx + 1) / 2 * 1440),
                            static_cast<s32>((1 - ny) / 2 * 900));
        press(AEVK_LBUTTON);
    }

    // The sandbox, with a start and an exit placed when it should be playable.
    static void openEditor(bool playable = false)
    {
        SceneManager::instance().pushScene(new SceneSandbox());
        step();
        if (playable) {
            // After the single step, the sandbox pushed just above is the top scene.
            CellularMatrix& grid = dynamic_cast<SceneSandbox*>(
                                       SceneManager::instance().scenes().back())
                                       ->getGrid();
            // The start at cell (30, 20) and the exit at (200, 20) are what a playable level
            // needs.
            clickPiece(grid, *pieceOfCode(100), 30, 20);
            clickPiece(grid, *pieceOfCode(101), 200, 20);
        }
    }

    // Draws one frame of whatever the stack holds and checks every line printed in it.
    static void expectLegible(const std::string& screen)
    {
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        // Without this check, a screen that printed nothing would pass the bounds loop with no
        // lines to test.
        EXPECT_FALSE(headless::prints().empty()) << screen << " prints nothing";
        for (const headless::PrintCall& print : headless::prints()) {
            const headless::TextBox& box = print.box;
            const std::string where = screen + ": \"" + print.text + "\"";
            EXPECT_GE(box.capitalHeight, smallestCapitals) << where;
            EXPECT_GE(box.left, -halfWidth + edgeMargin) << where;
            EXPECT_LE(box.right, halfWidth - edgeMargin) << where;
            EXPECT_GE(box.bottom, -halfHeight + edgeMargin) << where;
            EXPECT_LE(box.top, halfHeight - edgeMargin) << where;
        }
    }
};

// Walks the stack from the bottom, so it finds the game even under a death or pause overlay; it
// returns nullptr when no game is on the stack.
SceneGame* game()
{
    for (Scene* scene : SceneManager::instance().scenes()) {
        if (auto* found = dynamic_cast<SceneGame*>(scene)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ScreenLayoutTest, EveryScreenAndOverlayPrintsInsideTheWindowAtAReadableSize)
{
    struct Screen {
        std::string name;
        std::function<void()> open;
    };
    // Each opener only pushes scenes and sends input; the loop below does the settling steps and
    // the check.
    const Screen screens[] = {
        {"main menu with progress",
         [] { SceneManager::instance().pushScene(new SceneMainMenu()); }},
        {"level select", [] { SceneManager::instance().pushScene(new SceneLevelSelect()); }},
        {"level select with the player's own levels",
         [] {
             fs::create_directories(savedLevelsFolder());
             // A 40-character name tests that the longest saved-level title still fits on the
             // level select.
             writeLevel(savedLevelPath(std::string(40, 'W')), {});
             SceneManager::instance().pushScene(new SceneLevelSelect());
         }},
        {"game", [] { SceneManager::instance().pushScene(new SceneGame(1)); }},
        {"pause over the game",
         [] {
             SceneManager::instance().pushScene(new SceneGame(0));
             step();
             press(AEVK_ESCAPE);
         }},
        {"death",
         [] {
             SceneManager::instance().pushScene(new SceneGame(0));
             step();
             // With the hero at zero hit points, the next step brings up the death screen over the
             // game.
             static_cast<BluePlayer*>(game()->getObjects()[0])->hp = 0;
             step();
         }},
        {"transition to two weapons",
         [] { SceneManager::instance().pushScene(new SceneTransition(1, {65, 60, false})); }},
        {"transition to one weapon",
         [] { SceneManager::instance().pushScene(new SceneTransition(2, {65, 65, true})); }},
        {"a level entered from the menu",
         [] { SceneManager::instance().pushScene(new SceneTransition(3)); }},
        {"victory after a full run",
         [] { SceneManager::instance().pushScene(new SceneVictory({3725, 3600, false}, 0)); }},
        {"victory after a run from a later level",
         [] { SceneManager::instance().pushScene(new SceneVictory({3725, 3600, false}, 3)); }},
        {"sandbox", [] { SceneManager::instance().pushScene(new SceneSandbox()); }},
        {"editor saying what is missing", [] { openEditor(); press(AEVK_P); }},
        {"editor saying there is no room",
         [] {
             openEditor();
             clickAt(0.9f, 0.6f); // "EXIT" on the piece palette
             clickAt(0, 0.99f);   // into the stone frame at the top
         }},
        {"editor's save overlay", [] { openEditor(); pressWithControl(AEVK_S); }},
        {"editor's save overlay after a failed save",
         [] {
             fs::create_directories(dataFolder());
             // An empty plain file takes the name "levels" in the data folder, which the save
             // confirmed by RETURN is expected to fail against.
             std::ofstream(dataFolder() / "levels") << "";
             openEditor();
             pressWithControl(AEVK_S);
             step();
             press(AEVK_RETURN);
         }},
        {"editor's level list", [] { openEditor(); pressWithControl(AEVK_O); }},
        {"editor asking before unsaved changes are lost",
         [] {
             openEditor();
             clickAt(0.9f, -0.8f); // "CLEAR"
             press(AEVK_ESCAPE);
         }},
        {"a level of the player's own cleared",
         [] { SceneManager::instance().pushScene(new SceneLevelCleared(754, false)); }},
        {"a level played from the editor cleared",
         [] { SceneManager::instance().pushScene(new SceneLevelCleared(59, true)); }},
        {"editor's pistol choice", [] { openEditor(true); press(AEVK_P); }},
        {"pause over a level played from the editor",
         [] {
             openEditor(true);
             press(AEVK_P);
             // RETURN accepts the pistol choice opened by P and starts the level as a game.
             press(AEVK_RETURN);
             press(AEVK_ESCAPE);
         }},
        {"death in a level played from the editor",
         [] {
             openEditor(true);
             press(AEVK_P);
             press(AEVK_RETURN);
             static_cast<BluePlayer*>(game()->getObjects()[0])->hp = 0;
             step();
         }},
        {"settings", [] { SceneManager::instance().pushScene(new SceneSetting(0)); }},
        {"pause over the settings",
         [] {
             SceneManager::instance().pushScene(new SceneSetting(0));
             step();
             press(AEVK_ESCAPE);
         }},
    };
    for (const Screen& screen : screens) {
        // Two steps let the pushed scenes load and show any overlay before the frame is drawn.
        screen.open();
        step(2);
        expectLegible(screen.name);
        // Clearing the whole stack keeps one screen's scenes from being drawn under the next.
        SceneManager::instance().shutdown();
    }
}
