/*
 * Shows the time taken to win a level file of the player's own, over the game scene below it. load
 * opens a UI layer holding the time line and a leave button. On a click, Enter or Esc, update pops
 * both this overlay and the game, then pushes the main menu unless the level came from the editor.
 */
#include "scenes/SceneLevelCleared.h"

#include <iostream>
#include <string>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "render/Renderer.h"
#include "scenes/Progress.h"
#include "scenes/SceneMainMenu.h"
#include "ui/MenuKeys.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

void SceneLevelCleared::load()
{
    loaded = true;
    uiLayer = UIManager::instance().openLayer();
    const std::string line = "Level cleared in " + clockTime(seconds);
    std::cout << line << std::endl;
    // Not kept, so nothing checks it for clicks; only leaveButton leaves.
    new UIButton({0, 120}, line, 0, 0, 0.9f, 0, 0);
    leaveButton = new UIButton({0, -60}, backToEditor ? "Back to editor" : "Main menu", 1, 1, 0.5f,
                               320, 60);
}

// Enter, Esc or the button leave the won level: the game below goes too.
void SceneLevelCleared::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    const bool leave = clicked(leaveButton) || menuKeys::confirm() || menuKeys::back();
    if (!leave) {
        return;
    }
    SceneManager& manager = SceneManager::instance();
    // The first pop takes this overlay and the second the game below, leaving the editor on top
    // when the level was played from there.
    manager.popScene();
    manager.popScene();
    if (!backToEditor) {
        manager.pushScene(new SceneMainMenu());
    }
}

void SceneLevelCleared::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
}

void SceneLevelCleared::unload()
{
    UIManager::instance().closeLayer(uiLayer);
}
