#include "scenes/SceneDeath.h"

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/TextDrawing.h"

void SceneDeath::load()
{
    font = AEGfxCreateFont("Assets\\liberation-mono.ttf", 72);
    loaded = true;
}

namespace {

// A player still firing when the hero dies must see the screen: only a click made after it has
// shown this long restarts.
constexpr double clickDelay = 0.5;

} // namespace

void SceneDeath::update(double dt)
{
    shownFor += dt;
    if (shownFor >= clickDelay && (AEInputCheckTriggered(AEVK_LBUTTON) || menuKeys::confirm())) {
        SceneManager::instance().popScene();
        if (backToEditor) {
            SceneManager::instance().popScene();
        } else {
            SceneManager::instance().restartTopScene();
        }
    }
}

void SceneDeath::draw(double)
{
    Renderer::instance().dimScreen();
    menu::printTitle(font, "YOU DIED", 0.0f, 1.2f, menu::danger);
    const char* next = backToEditor ? "click to go back to the editor" : "click to try again";
    printCentred(font, next, -0.3f, 0.4f, menu::hintGrey);
}

void SceneDeath::unload()
{
    AEGfxDestroyFont(font);
}
