/*
 * Opens a game level or a saved level into the grid. makeButtons builds a layer with one button
 * for each game level and one for each saved name on the current page, and records each button as
 * an Entry with the file path to load. update checks Cancel first, then "More...", then the
 * entries. open loads the path, sets the shared result to the entry's name and pops the overlay. A
 * level that fails to load leaves the overlay open with a message drawn under the buttons.
 */
#include "editor/SceneLevelList.h"

#include <algorithm>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "editor/SavedLevelPages.h"
#include "level/LevelLibrary.h"
#include "level/LevelLoader.h"
#include "level/LevelLoadouts.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "world/CellularMatrix.h"

namespace {

constexpr float columnX = 300;
constexpr float firstRowY = 170;
constexpr float rowStep = 60;
constexpr float buttonWidth = 520; // the longest name a level may have fits
constexpr float buttonHeight = 50;
constexpr float headingY = 245;

} // namespace

void SceneLevelList::load()
{
    loaded = true;
    makeButtons();
}

// The buttons are made afresh for every page of saved levels, in a layer of their own.
void SceneLevelList::makeButtons()
{
    // uiLayer starts at -1, so the first call opens a layer without closing one; later calls, made
    // after "More...", close the old page's layer first.
    if (uiLayer >= 0) {
        UIManager::instance().closeLayer(uiLayer);
    }
    uiLayer = UIManager::instance().openLayer();
    entries.clear();
    new UIButton({0, 320}, "OPEN LEVEL", 0, 0, 1.0f, 0, 0);
    new UIButton({-columnX, headingY}, "GAME LEVELS (a copy)", 0, 0, 0.5f, 0, 0);
    new UIButton({columnX, headingY}, "YOUR LEVELS", 0, 0, 0.5f, 0, 0);
    // Each game level sits rowStep below the one before it: level 0 is at y 170 and level 1 at y
    // 110.
    for (int level = 0; level < levelCount; ++level) {
        const float y = firstRowY - rowStep * static_cast<float>(level);
        auto* button = new UIButton({-columnX, y}, "Level " + std::to_string(level + 1), 1, 1, 0.5f,
                                    buttonWidth, buttonHeight);
        // A game level's entry has an empty name, so opening it sets the result to "".
        entries.push_back({button, levelPath(level), ""});
    }
    for (const SavedLevelPages::Entry& saved :
         savedPages.makeButtons({columnX, firstRowY}, rowStep, buttonWidth, buttonHeight)) {
        // A saved level keeps its name, and that name becomes the result when the level is opened.
        entries.push_back({saved.button, savedLevelPath(saved.name).string(), saved.name});
    }
    if (savedPages.empty()) {
        new UIButton({columnX, firstRowY}, "none saved yet", 0, 0, 0.5f, 0, 0);
    }
    cancelButton = new UIButton({0, -390}, "Cancel", 1, 1, 0.5f, 300, buttonHeight);
}

void SceneLevelList::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    if (menuKeys::back() || clicked(cancelButton)) {
        SceneManager::instance().popScene();
        return;
    }
    // The method returns right after rebuilding, because entries was cleared and refilled for the
    // new page, so the loop below must not run over the list that was just replaced.
    if (clicked(savedPages.moreButton())) {
        savedPages.nextPage();
        makeButtons();
        return;
    }
    for (const Entry& entry : entries) {
        if (clicked(entry.button)) {
            open(entry);
            return;
        }
    }
}

void SceneLevelList::open(const Entry& entry)
{
    // On failure the result stays empty and the overlay stays open, with the message showing.
    if (!loadLevel(grid, entry.path)) {
        problem = "That level could not be opened.";
        return;
    }
    *openedName = entry.name;
    SceneManager::instance().popScene();
}

void SceneLevelList::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
    // The message is drawn only after a failed open.
    if (!problem.empty()) {
        AEGfxSetBlendMode(AE_GFX_BM_BLEND);
        printCentred(UIButton::sharedFont(), problem.c_str(), -0.72f, 0.4f, {1, 0.45f, 0.4f, 1});
    }
}

void SceneLevelList::unload()
{
    UIManager::instance().closeLayer(uiLayer);
}
