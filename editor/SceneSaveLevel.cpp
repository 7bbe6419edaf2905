/*
 * Saves the edited grid under a name the player types. load builds the two text boxes and the
 * pistol buttons from the settings given. update moves focus and handles the buttons. save checks
 * the name, asks once before writing over another level, writes the grid and then the settings,
 * and only when both are written fills the shared result and pops the overlay. Every failure sets
 * problem, which is drawn under the buttons, and keeps the overlay open.
 */
#include "editor/SceneSaveLevel.h"

#include <filesystem>
#include <iostream>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "editor/PistolChoice.h"
#include "level/LevelLibrary.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UITextBox.h"

namespace {
constexpr TextColour hintColour{0.8f, 0.8f, 0.8f, 1};
constexpr TextColour problemColour{1, 0.45f, 0.4f, 1};

// The reason at the end of a save error ("cannot create FOLDER: Permission denied"): the folder's
// path may be too long for the window, and stderr has it whole.
std::string reasonWithoutPath(const std::string& error)
{
    // rfind takes the last ": ", so "cannot create a/b: Permission denied" gives "Permission
    // denied". An error with no ": " is shown whole.
    const size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}
} // namespace

void SceneSaveLevel::load()
{
    loaded = true;
    // The font is made here for the hint and problem lines, and unload destroys it.
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    uiLayer = UIManager::instance().openLayer();
    titleLabel = new UIButton({0, 330}, "SAVE LEVEL", 1, 0, 1.0f, 0, 0);
    // A world that was never saved or opened under a name is offered the first free name from the
    // library.
    const std::string name = levelName.empty() ? firstFreeLevelName() : levelName;
    new UIButton({-400, 230}, "Name", 5, 0, 0.5f, 0, 0);
    nameBox = new UITextBox({0, 230}, 600, name, 2);
    new UIButton({-400, 140}, "Title", 6, 0, 0.5f, 0, 0);
    titleBox = new UITextBox({0, 140}, 600, settings.title, 7, UITextBox::Characters::Text);
    leftButton = new UIButton({0, -60}, "", 8, 1, 0.5f, 600, 56);
    rightButton = new UIButton({0, -130}, "", 9, 1, 0.5f, 600, 56);
    saveButton = new UIButton({-150, -230}, "Save", 3, 1, 0.5f, 220, 50);
    cancelButton = new UIButton({150, -230}, "Cancel", 4, 1, 0.5f, 220, 50);
    focus(nameBox);
    showPistols();
}

void SceneSaveLevel::focus(UITextBox* box)
{
    // Both flags are set on each call, so the box that had focus loses it.
    nameBox->focused = box == nameBox;
    titleBox->focused = box == titleBox;
}

void SceneSaveLevel::showPistols()
{
    leftButton->label = pistolLabel("Left button", settings.loadout.left);
    rightButton->label = pistolLabel("Right button", settings.loadout.right);
}

void SceneSaveLevel::update(double dt)
{
    // A click on a box moves focus to it; when both boxes report the cursor, the name box wins.
    // Tab toggles focus only when the click was not on a box.
    if (AEInputCheckTriggered(AEVK_LBUTTON) && (nameBox->isUnderCursor() || titleBox->isUnderCursor())) {
        focus(nameBox->isUnderCursor() ? nameBox : titleBox);
    } else if (AEInputCheckTriggered(AEVK_TAB)) {
        focus(nameBox->focused ? titleBox : nameBox);
    }
    UIManager::instance().updateLayer(uiLayer, dt);
    Loadout& loadout = settings.loadout;
    if (menuKeys::back() || clicked(cancelButton)) {
        SceneManager::instance().popScene();
    } else if (AEInputCheckTriggered(AEVK_RETURN) || clicked(saveButton)) {
        save();
    } else if (clicked(leftButton)) {
        loadout.left = nextPistol(loadout.left, loadout.right, false);
        showPistols();
    } else if (clicked(rightButton)) {
        // Only the right button may be left empty. From pistol 4 it moves to -1 (empty), and from
        // -1 to pistol 0, or to pistol 1 if the left button holds pistol 0.
        loadout.right = nextPistol(loadout.right, loadout.left, true);
        showPistols();
    }
}

void SceneSaveLevel::save()
{
    const std::string& name = nameBox->getText();
    // A name that breaks the library's rules stops the save before anything is written.
    problem = levelNameProblem(name);
    if (!problem.empty()) {
        return;
    }
    const bool taken = std::filesystem::exists(savedLevelPath(name));
    // A taken name is written over without asking when it is the level's own name or was already
    // warned about. Otherwise the first save only records the name in confirmedName and warns, and
    // a second save with the same name writes over the level. Typing a different taken name asks
    // again.
    if (taken && name != levelName && name != confirmedName) {
        confirmedName = name;
        problem = name + " already exists: save again to replace it.";
        return;
    }
    std::string error;
    // The grid is written first, and the settings only after it succeeds.
    if (!saveLevel(name, grid, error)) {
        problem = "Not saved: " + reasonWithoutPath(error) + " (the terminal names the file)";
        return;
    }
    // The title is read from its box only at this point, so a save that fails earlier leaves
    // settings.title as it was offered.
    settings.title = titleBox->getText();
    // If this write fails, the grid file is already written, but the result stays empty and the
    // overlay stays open.
    if (!writeLevelSettings(savedLevelPath(name), settings)) {
        problem = "Saved, but not its title and pistols (the terminal says why)";
        return;
    }
    std::cout << "Saved level " << savedLevelPath(name).string() << std::endl;
    *saved = SavedLevel{name, settings};
    SceneManager::instance().popScene();
}

void SceneSaveLevel::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    printCentred(font, "Name: letters, digits, - and _  (Shift + - types _).  Tab or a click moves between the boxes.", 0.12f, 0.4f, hintColour);
    printCentred(font, "Click a pistol to change it.  Enter saves, Esc goes back", 0.04f, 0.4f, hintColour);
    // The problem line stays until the next save attempt replaces or clears it.
    if (!problem.empty()) {
        printCentred(font, problem.c_str(), -0.68f, 0.4f, problemColour);
    }
}

void SceneSaveLevel::unload()
{
    UIManager::instance().closeLayer(uiLayer);
    // Pairs with the font made in load.
    AEGfxDestroyFont(font);
}
