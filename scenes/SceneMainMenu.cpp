#include "scenes/SceneMainMenu.h"

#include <iostream>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

constexpr u8 startKey = AEVK_1;
constexpr u8 sandboxKey = AEVK_2;
constexpr u8 settingsKey = AEVK_3;
constexpr u8 quitKey = AEVK_ESCAPE;
constexpr int32_t pushButton = 1;

// A button acts on the click that goes down over it, not on a button still held from the screen
// before.
bool clicked(const UIButton* button)
{
    return button->pressed && AEInputCheckTriggered(AEVK_LBUTTON);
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
    font = AEGfxCreateFont("Assets/liberation-mono.ttf", 72);
    uiLayer = UIManager::instance().openLayer();
    startButton = new UIButton({0, 0}, "Start Game", 1, pushButton, 1.0f, 450, 80);
    sandboxButton = new UIButton({0, -90}, "Sandbox", 2, pushButton, 0.6f, 340, 56);
    settingsButton = new UIButton({0, -160}, "Settings", 3, pushButton, 0.6f, 340, 56);
    quitButton = new UIButton({0, -230}, "Quit", 4, pushButton, 0.6f, 340, 56);
}

// The first of the choices made in a step wins, so the menu leaves at most once.
Scene* SceneMainMenu::chosenScene() const
{
    if (AEInputCheckTriggered(startKey) || clicked(startButton)) {
        SceneGame::resetRunTime();
        return new SceneGame(0);
    }
    if (AEInputCheckTriggered(sandboxKey) || clicked(sandboxButton)) {
        return new SceneSandbox();
    }
    if (AEInputCheckTriggered(settingsKey) || clicked(settingsButton)) {
        return new SceneSetting(0);
    }
    return nullptr;
}

void SceneMainMenu::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    if (Scene* next = chosenScene()) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(next);
    } else if (AEInputCheckTriggered(quitKey) || clicked(quitButton)) {
        AESysRequestExit();
    }
}

void SceneMainMenu::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    printCentred(font, "GRAINFIRE", 0.55f, 1.6f, {1.0f, 0.9f, 0.16f, 1});
    UIManager::instance().drawLayer(uiLayer, animations);
    printCentred(font, "[1] play   [2] sandbox   [3] settings", -310.0f / 450, 0.36f,
                 {0.6f, 0.6f, 0.6f, 1});
    printCentred(font, "A/D run  SPACE jump  mouse aim+fire  R reload  ESC pause", -360.0f / 450,
                 0.36f, {0.5f, 0.5f, 0.5f, 1});
}

void SceneMainMenu::unload()
{
    AEGfxDestroyFont(font);
    UIManager::instance().closeLayer(uiLayer);
}
