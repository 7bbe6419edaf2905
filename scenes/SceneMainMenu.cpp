#include "scenes/SceneMainMenu.h"

#include <iostream>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "scenes/TextDrawing.h"

namespace {

const char* const menuItems[] = {"Start Game"};

constexpr u8 startKey = AEVK_1;
constexpr u8 sandboxKey = AEVK_2;
constexpr u8 settingsKey = AEVK_3;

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
}

bool SceneMainMenu::cursorOnStart() const
{
    s32 x = 0;
    s32 y = 0;
    AEInputGetCursorPosition(&x, &y);
    const ClickArea& area = startButton;
    return x >= area.x - area.width / 2 && x <= area.x + area.width / 2 &&
           y >= area.y - area.height / 2 && y <= area.y + area.height / 2;
}

// The menu leaves at most once per step: the first of the choices made in a step wins.
void SceneMainMenu::update(double)
{
    Scene* next = nullptr;
    if (AEInputCheckTriggered(startKey) || (AEInputCheckTriggered(AEVK_LBUTTON) && cursorOnStart())) {
        SceneGame::resetRunTime();
        next = new SceneGame(0);
    } else if (AEInputCheckTriggered(sandboxKey)) {
        next = new SceneSandbox();
    } else if (AEInputCheckTriggered(settingsKey)) {
        next = new SceneSetting(0);
    }
    if (next) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(next);
    }
}

void SceneMainMenu::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    int index = 0;
    for (const char* item : menuItems) {
        printCentred(font, item, -0.2f * index, 1.0f, {1, 1, 1, 1});
        ++index;
    }
    printCentred(font, "GRAINFIRE", 0.55f, 1.6f, {1.0f, 0.9f, 0.16f, 1});
    printCentred(font, "[1] play   [2] sandbox   [3] settings", -0.45f, 0.35f,
                 {0.6f, 0.6f, 0.6f, 1});
    printCentred(font, "A/D run  SPACE jump  mouse aim+fire  R reload  ESC pause", -0.6f, 0.3f,
                 {0.45f, 0.45f, 0.45f, 1});
}

void SceneMainMenu::unload()
{
    AEGfxDestroyFont(font);
}
