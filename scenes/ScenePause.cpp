/*
 * Shown over a game that lies beneath it on the SceneManager's stack; update acts on at most one
 * choice per step. Continue pops the pause alone. Restart pops it, then restarts the scene now on
 * top. The third button pops both the pause and the scene below, then pushes a fresh main menu
 * unless the pause was made with backToEditor.
 */
#include "scenes/ScenePause.h"

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "render/Renderer.h"
#include "scenes/SceneMainMenu.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {
constexpr u8 restartKey = AEVK_R;
} // namespace

void ScenePause::load()
{
    loaded = true;
    uiLayer = UIManager::instance().openLayer();
    // All three buttons share id 1; update tells them apart by pointer through clicked.
    continueButton = new UIButton({0, 0}, "Continue...", 1, 1, 0.5f, 450, 50);
    restartButton = new UIButton({0, -150}, "Restart?", 1, 1, 0.5f, 350, 50);
    mainMenuButton = new UIButton({0, -300}, backToEditor ? "Back to editor" : "Back to main", 1, 1,
                                  0.5f, 500, 50);
}

// Only the first of the three choices counts in a step, so a scene is never popped twice.
void ScenePause::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    SceneManager& manager = SceneManager::instance();
    if (menuKeys::back() || AEInputCheckTriggered(AEVK_PAD_START) || clicked(continueButton)) {
        manager.popScene();
    } else if (AEInputCheckTriggered(restartKey) || clicked(restartButton)) {
        manager.popScene();
        // The restart follows the pop, so it acts on the game, not on the pause.
        manager.restartTopScene();
    } else if (clicked(mainMenuButton)) {
        manager.popScene();
        manager.popScene();
        // With backToEditor nothing is pushed, and whatever lay beneath the game comes back on
        // top.
        if (!backToEditor) {
            manager.pushScene(new SceneMainMenu());
        }
    }
}

void ScenePause::draw(double)
{
    // The dimming comes first, so the title, panel and buttons are drawn over it at full strength.
    Renderer::instance().dimScreen();
    menu::printTitle(UIButton::sharedFont(), "PAUSED", 200.0f / 450, 1.5f);
    menu::drawPanel(0, -150, 620, 420);
    UIManager::instance().drawLayer(uiLayer, animations);
}

void ScenePause::unload()
{
    UIManager::instance().closeLayer(uiLayer);
}
