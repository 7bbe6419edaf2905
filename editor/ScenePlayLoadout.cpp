/*
 * Lets the player pick the pistol of each mouse button before playing. load fills shown from the
 * offered loadout, or else from the static last choice. The two pistol buttons cycle shown through
 * nextPistol. Playing stores shown both as the new last choice and in the shared result, then pops
 * the overlay; going back changes neither.
 */
#include "editor/ScenePlayLoadout.h"

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "editor/PistolChoice.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

// Static, so the choice outlives each overlay: the next overlay starts from it, and lastChoice
// reads it.
Loadout ScenePlayLoadout::chosen{NormalPistol, RocketPistol};

void ScenePlayLoadout::load()
{
    loaded = true;
    shown = offered.value_or(chosen);
    uiLayer = UIManager::instance().openLayer();
    new UIButton({0, 250}, "CHOOSE YOUR PISTOLS", 0, 0, 1.0f, 0, 0);
    new UIButton({0, 150}, "click a button to change its pistol, Enter plays", 0, 0, 0.4f, 0, 0);
    leftButton = new UIButton({0, 60}, "", 1, 1, 0.5f, 560, 60);
    rightButton = new UIButton({0, -30}, "", 2, 1, 0.5f, 560, 60);
    playButton = new UIButton({-160, -170}, "Play", 3, 1, 0.5f, 260, 60);
    backButton = new UIButton({160, -170}, "Back", 4, 1, 0.5f, 260, 60);
    showChoice();
}

void ScenePlayLoadout::showChoice()
{
    leftButton->label = pistolLabel("Left button", shown.left);
    rightButton->label = pistolLabel("Right button", shown.right);
}

// A click is taken when the button goes down, so one click moves one pistol on.
void ScenePlayLoadout::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    SceneManager& manager = SceneManager::instance();
    if (menuKeys::back() || clicked(backButton)) {
        manager.popScene();
    } else if (AEInputCheckTriggered(AEVK_RETURN) || clicked(playButton)) {
        // Enter is tested before the pistol buttons, so it plays with the pistols shown in this
        // frame.
        chosen = shown;
        *played = shown;
        manager.popScene();
    } else if (clicked(leftButton)) {
        // noneAllowed is false for both buttons here, so a click never leaves a button empty. An
        // empty right button from a level's own loadout moves to pistol 0 on its first click, or
        // to pistol 1 if the left button holds pistol 0.
        shown.left = nextPistol(shown.left, shown.right, false);
        showChoice();
    } else if (clicked(rightButton)) {
        shown.right = nextPistol(shown.right, shown.left, false);
        showChoice();
    }
}

void ScenePlayLoadout::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
}

void ScenePlayLoadout::unload()
{
    UIManager::instance().closeLayer(uiLayer);
}
