#include "scenes/SceneMainMenu.h"

#include <iostream>

#include "core/engine/AEEngine.h"

namespace {
const char* const menuItems[] = {"Start Game"};
}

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

void SceneMainMenu::update(double) {}

void SceneMainMenu::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    int index = 0;
    for (const char* item : menuItems) {
        float width = 0;
        float height = 0;
        AEGfxGetPrintSize(font, item, 1.0f, &width, &height);
        AEGfxPrint(font, item, -width / 2, -height / 2 - 0.2f * index, 1.0f, 1, 1, 1, 1);
        ++index;
    }
}

void SceneMainMenu::unload()
{
    AEGfxDestroyFont(font);
}
