#include "scenes/SceneVictory.h"

#include <cstdio>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "scenes/LevelLoadouts.h"
#include "scenes/SceneMainMenu.h"
#include "ui/TextDrawing.h"

SceneVictory::SceneVictory(double secondsPlayed)
{
    int total = static_cast<int>(secondsPlayed);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "All %d levels cleared in %d:%02d", levelCount, total / 60,
                  total % 60);
    timeText = buffer;
}

void SceneVictory::load()
{
    loaded = true;
    font = AEGfxCreateFont("Assets\\liberation-mono.ttf", 72);
}

void SceneVictory::update(double)
{
    if (AEInputCheckTriggered(AEVK_LBUTTON)) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(new SceneMainMenu());
    }
}

void SceneVictory::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    printCentred(font, "You won!", 0.3f, 1.4f, {1.0f, 0.9f, 0.16f, 1});
    printCentred(font, timeText.c_str(), 0.0f, 0.45f, {1, 1, 1, 1});
    printCentred(font, "click to return to the main menu", -0.4f, 0.4f, {0.8f, 0.8f, 0.8f, 1});
}

void SceneVictory::unload()
{
    AEGfxDestroyFont(font);
}
