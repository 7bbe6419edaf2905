/*
 * Asks the player to confirm throwing away unsaved work, with its buttons in a widget layer of its
 * own. update pops the overlay on either answer, and only the discard answer writes true into the
 * shared result, so an opener that finds the result empty keeps editing.
 */
#include "editor/SceneDiscardPrompt.h"

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

void SceneDiscardPrompt::load()
{
    loaded = true;
    uiLayer = UIManager::instance().openLayer();
    // The two text lines are not kept, because update checks only the two answer buttons.
    new UIButton({0, 150}, "Discard your changes?", 0, 0, 0.9f, 0, 0);
    new UIButton({0, 70}, "The world has changes that are not saved.", 0, 0, 0.4f, 0, 0);
    keepButton = new UIButton({-170, -60}, "Keep editing", 1, 1, 0.5f, 300, 60);
    discardButton = new UIButton({170, -60}, "Discard", 2, 1, 0.5f, 300, 60);
}

void SceneDiscardPrompt::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    // Back is tested first, so Esc keeps editing even when Discard is clicked in the same frame.
    if (menuKeys::back() || clicked(keepButton)) {
        SceneManager::instance().popScene();
    } else if (clicked(discardButton)) {
        *discarded = true;
        SceneManager::instance().popScene();
    }
}

void SceneDiscardPrompt::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
}

void SceneDiscardPrompt::unload()
{
    UIManager::instance().closeLayer(uiLayer);
}
