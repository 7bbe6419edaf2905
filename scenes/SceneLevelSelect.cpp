/*
 * Lists the campaign's levels as buttons, with a "Watch best run" button beside each choice that
 * carries a watchBest, and, when saved levels exist, a second column of them paged by savedPages.
 * load builds the choices and the keys' hint, then makeButtons lays out every button in one UI
 * layer. update runs that layer, then either turns the page and rebuilds, or asks chosenScene for
 * a scene and swaps it in for this one. problem keeps the last failure, which draw shows in place
 * of the hint.
 */
#include "scenes/SceneLevelSelect.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "level/LevelLibrary.h"
#include "scenes/SceneMainMenu.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t pushButton = 1;
constexpr float firstRowY = 200;
constexpr float headingY = 265;
constexpr float rowStep = 58;
constexpr float columnX = 330; // with saved levels: the campaign left, the player's own right
constexpr float buttonWidth = 600;
constexpr float buttonHeight = 50;
constexpr int numberKeys = 9; // '1' to '9' pick the first nine levels of the campaign
// A level with a best run shares its row with the button that watches it.
constexpr float watchWidth = 170;
constexpr float watchGap = 10;
// Watch buttons take ids from 50 up (entry 2 gets 52), apart from the choice ids from 1 up and
// Back's 100.
constexpr int32_t firstWatchId = 50;

} // namespace

void SceneLevelSelect::load()
{
    loaded = true;
    AudioManager::instance().playMusic(music::menu, true);
    font = AEGfxCreateFont("Assets/liberation-mono.ttf", 72);
    backdrop.load();
    choices = levelChoices(Progress::campaign());
    // With 4 levels, keyed is 4 and the hint reads "[1]-[4] start a level   [ESC] back"; with one
    // level it reads "[1]".
    const int keyed = std::min(static_cast<int>(choices.size()), numberKeys);
    keysHint = (keyed > 1 ? "[1]-[" + std::to_string(keyed) + "]" : std::string("[1]")) +
               " start a level   [ESC] back";
    makeButtons();
}

// The buttons are made afresh for every page of saved levels, in a layer of their own. Without
// saved levels the campaign's column stands in the middle, as it always has.
void SceneLevelSelect::makeButtons()
{
    // uiLayer starts at -1, so the first call only opens a layer; a page turn closes the previous
    // page's layer before opening a fresh one.
    if (uiLayer >= 0) {
        UIManager::instance().closeLayer(uiLayer);
    }
    uiLayer = UIManager::instance().openLayer();
    choiceButtons.clear();
    watchButtons.clear();
    // Without saved levels the campaign column centres at x 0; with them it moves to -330, and the
    // saved column sits at +330.
    const float campaignX = savedPages.empty() ? 0 : -columnX;
    for (size_t entry = 0; entry < choices.size(); ++entry) {
        // Rows fall 58 apart: entry 0 at y 200, entry 1 at 142, entry 2 at 84.
        const float y = firstRowY - rowStep * static_cast<float>(entry);
        const bool watchable = static_cast<bool>(choices[entry].watchBest);
        const float width = watchable ? buttonWidth - watchWidth - watchGap : buttonWidth;
        // Positions are centres. A narrowed choice is 420 wide at campaignX - 90 and its watch
        // button is 170 wide at campaignX + 215, so the pair spans the same 600 as a full row,
        // with 10 between them.
        const float x = campaignX - (buttonWidth - width) / 2;
        const int32_t id = static_cast<int32_t>(entry);
        choiceButtons.push_back(new UIButton({x, y}, choices[entry].title, id + 1, pushButton,
                                             watchable ? 0.42f : 0.5f, width, buttonHeight));
        const float watchX = campaignX + (buttonWidth - watchWidth) / 2;
        // watchButtons stays as long as choiceButtons, with null where there is nothing to watch,
        // so chosenScene can index both by entry.
        watchButtons.push_back(watchable
                                   ? new UIButton({watchX, y}, "Watch best run", firstWatchId + id,
                                                  pushButton, 0.34f, watchWidth, buttonHeight)
                                   : nullptr);
    }
    if (!savedPages.empty()) {
        // The headings' pointers are not kept; nothing asks whether they were clicked.
        new UIButton({-columnX, headingY}, "CAMPAIGN", 0, 0, 0.5f, 0, 0);
        new UIButton({columnX, headingY}, "YOUR LEVELS", 0, 0, 0.5f, 0, 0);
        savedButtons =
            savedPages.makeButtons({columnX, firstRowY}, rowStep, buttonWidth, buttonHeight);
    }
    backButton = new UIButton({0, -330}, "Back", 100, pushButton, 0.6f, 340, 56);
}

Scene* SceneLevelSelect::chosenScene()
{
    for (size_t entry = 0; entry < choices.size(); ++entry) {
        // The entry < numberKeys test keeps AEVK_1 + entry within the keys '1' to '9'.
        const bool keyed =
            entry < numberKeys && AEInputCheckTriggered(static_cast<u8>(AEVK_1 + entry));
        // Checks run in order: campaign entry, its watch button, then saved levels. The first hit
        // returns, so one step starts at most one scene.
        if (keyed || clicked(choiceButtons[entry])) {
            return choices[entry].start();
        }
        if (watchButtons[entry] && clicked(watchButtons[entry])) {
            Scene* watching = choices[entry].watchBest();
            // A watch that works clears any earlier message. One that fails names the level from
            // 1, so entry 2 reads "level 3".
            problem = watching ? ""
                               : "The best run of level " + std::to_string(entry + 1) +
                                     " can no longer be played";
            return watching;
        }
    }
    for (const SavedLevelPages::Entry& saved : savedButtons) {
        if (clicked(saved.button)) {
            return savedLevelScene(saved.name);
        }
    }
    return nullptr;
}

// A saved level that cannot be played is not left for: the line under the buttons says why.
Scene* SceneLevelSelect::savedLevelScene(const std::string& name)
{
    // An empty problem means the saved level can be started.
    problem = savedLevelProblem(name);
    return problem.empty() ? startSavedLevel(name) : nullptr;
}

void SceneLevelSelect::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    // Returning after the rebuild keeps this step from reading clicks on buttons that the layer
    // has not yet updated.
    if (clicked(savedPages.moreButton())) {
        savedPages.nextPage();
        makeButtons();
        return;
    }
    Scene* next = chosenScene();
    // Back counts only when no level was chosen in the same step.
    if (next == nullptr && (menuKeys::back() || clicked(backButton))) {
        next = new SceneMainMenu();
    }
    if (next != nullptr) {
        // Popping before pushing replaces the level select instead of stacking the next scene over
        // it.
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(next);
    }
}

void SceneLevelSelect::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    backdrop.draw();
    menu::printTitle(font, "CHOOSE A LEVEL", 340.0f / 450, 0.8f);
    UIManager::instance().drawLayer(uiLayer, animations);
    if (problem.empty()) {
        printCentred(font, keysHint.c_str(), -400.0f / 450, 0.36f, menu::hintGrey);
    } else {
        printCentred(font, problem.c_str(), -400.0f / 450, 0.36f, menu::danger);
    }
}

void SceneLevelSelect::unload()
{
    AEGfxDestroyFont(font);
    backdrop.unload();
    UIManager::instance().closeLayer(uiLayer);
}
