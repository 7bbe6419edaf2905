/*
 * Runs a demonstration level behind the menu and keeps the menu's buttons in one UI layer. load
 * loads the demo world, then picks the button set from campaign progress and from whether saved
 * levels exist. createButtons lays out the column and builds a keys' hint to match. Each update
 * steps the world and restarts it once settleWatch reports it settled. It then checks the choices
 * in a fixed order and replaces the menu with the chosen scene, or requests exit on Quit.
 */
#include "scenes/SceneMainMenu.h"

#include <iostream>

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "editor/SavedLevelPages.h"
#include "scenes/LevelChoices.h"
#include "scenes/Progress.h"
#include "scenes/SceneLevelSelect.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "render/Renderer.h"
#include "core/engine/WindowSize.h"
#include "ui/MenuStyle.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

constexpr u8 startKey = AEVK_1;
constexpr u8 sandboxKey = AEVK_2;
constexpr u8 settingsKey = AEVK_3;
constexpr u8 quitKey = AEVK_ESCAPE;
constexpr u8 continueKey = AEVK_C;
constexpr u8 levelsKey = AEVK_L;
constexpr int32_t pushButton = 1;
const char* const demoLevelPath = "Assets/Levels/out-demo-level.txt";
// How much of the world behind the menu is shaded away, so the buttons and the title read first.
constexpr float worldShade = 0.35f;

// A key counts only while its button exists, so C and L do nothing on a menu made without Continue
// or Levels.
bool chosen(u8 key, const UIButton* button)
{
    return (button != nullptr && AEInputCheckTriggered(key)) || clicked(button);
}

} // namespace

SceneMainMenu::SceneMainMenu()
{
    std::cout << "scene Main menu constructor" << std::endl;
}

SceneMainMenu::~SceneMainMenu()
{
    std::cout << "scene Main menu destructor" << std::endl;
}

void SceneMainMenu::load()
{
    loaded = true;
    stage.load(demoLevelPath);
    AudioManager::instance().playMusic(music::menu, true);
    font = AEGfxCreateFont("Assets/liberation-mono.ttf", 72);
    uiLayer = UIManager::instance().openLayer();
    // Levels is offered with progress, or when a SavedLevelPages has entries; that temporary is
    // only asked whether it is empty.
    const bool withProgress = Progress::campaign().highestLevel() > 0;
    createButtons(withProgress, withProgress || !SavedLevelPages().empty());
}

// With progress, Continue comes first; with progress or levels of the player's own, Levels follows
// Start Game, and the column below closes up to make room.
void SceneMainMenu::createButtons(bool withContinue, bool withLevels)
{
    hint = "[1] play   [2] sandbox   [3] settings";
    // The plain column puts Sandbox, Settings and Quit at y -90, -160 and -230. With Levels it
    // tightens to -130, -190 and -250, and the buttons drop to height 50.
    float y = -20;
    float gap = 70;
    float height = 56;
    if (withContinue) {
        continueButton = new UIButton({0, 100}, "Continue", 5, pushButton, 1.0f, 450, 80);
        startButton = new UIButton({0, 10}, "Start Game", 1, pushButton, 0.8f, 450, 64);
    } else {
        startButton =
            new UIButton({0, withLevels ? 20.0f : 0.0f}, "Start Game", 1, pushButton, 1.0f, 450, 80);
    }
    if (withLevels) {
        levelsButton = new UIButton({0, -70}, "Levels", 6, pushButton, 0.6f, 340, 50);
        hint = "[L] levels   " + hint;
        y = -70;
        gap = 60;
        height = 50;
    }
    if (withContinue) {
        // Continue's key is prepended last, so it leads: "[C] continue   [L] levels   [1] play
        // ...".
        hint = "[C] continue   " + hint;
    }
    sandboxButton = new UIButton({0, y - gap}, "Sandbox", 2, pushButton, 0.6f, 340, height);
    settingsButton = new UIButton({0, y - 2 * gap}, "Settings", 3, pushButton, 0.6f, 340, height);
    quitButton = new UIButton({0, y - 3 * gap}, "Quit", 4, pushButton, 0.6f, 340, height);
}

// The first of the choices made in a step wins, so the menu leaves at most once.
Scene* SceneMainMenu::chosenScene() const
{
    // Quit is not among these; update checks it only when none of them was chosen.
    if (chosen(continueKey, continueButton)) {
        // Continue enters the highest level reached, while Start Game begins at level 0.
        return enterCampaignAt(Progress::campaign().highestLevel());
    }
    if (chosen(levelsKey, levelsButton)) {
        return new SceneLevelSelect();
    }
    if (chosen(startKey, startButton)) {
        return startCampaignAt(0);
    }
    if (chosen(sandboxKey, sandboxButton)) {
        return new SceneSandbox();
    }
    if (chosen(settingsKey, settingsButton)) {
        return new SceneSetting(0);
    }
    return nullptr;
}

// The world behind the menu starts over once everything in it has run down.
void SceneMainMenu::renewSettledWorld()
{
    if (settleWatch.settled(stage.grid())) {
        stage.unload();
        stage.load(demoLevelPath);
        // The watch is reset along with the reload, so the fresh world is not judged by the old
        // one's record.
        settleWatch.reset();
    }
}

void SceneMainMenu::update(double dt)
{
    stage.step(dt);
    renewSettledWorld();
    stage.playSoundCues(stage.camera().getPosition());
    UIManager::instance().updateLayer(uiLayer, dt);
    // Popping before pushing replaces the menu instead of stacking the chosen scene over it.
    if (Scene* next = chosenScene()) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(next);
    } else if (chosen(quitKey, quitButton)) {
        AESysRequestExit();
    }
}

void SceneMainMenu::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    stage.draw();
    // The world is shaded after it is drawn and before the title and buttons, so only the world
    // dims.
    Renderer::instance().shadeRect(0, 0, window::width, window::height, worldShade);
    menu::printTitle(font, "GRAINFIRE", 0.6f, 1.9f);
    menu::drawPanel(0, -395, 1000, 100);
    UIManager::instance().drawLayer(uiLayer, animations);
    printCentred(font, hint.c_str(), -370.0f / 450, 0.36f, menu::hintGrey);
    printCentred(font, "A/D run  SPACE jump  mouse aim+fire  R reload  ESC pause", -415.0f / 450,
                 0.36f, menu::hintGrey);
}

void SceneMainMenu::unload()
{
    AEGfxDestroyFont(font);
    UIManager::instance().closeLayer(uiLayer);
    stage.unload();
}
