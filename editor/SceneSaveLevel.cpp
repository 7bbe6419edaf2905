#include "editor/SceneSaveLevel.h"

#include <filesystem>
#include <iostream>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "level/LevelLibrary.h"
#include "render/Renderer.h"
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
    const size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}
} // namespace

void SceneSaveLevel::load()
{
    loaded = true;
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    uiLayer = UIManager::instance().openLayer();
    titleLabel = new UIButton({0, 220}, "SAVE LEVEL", 1, 0, 1.0f, 0, 0);
    const std::string name = levelName.empty() ? firstFreeLevelName() : levelName;
    nameBox = new UITextBox({0, 80}, 600, name, 2);
    saveButton = new UIButton({-150, -120}, "Save", 3, 1, 0.5f, 220, 50);
    cancelButton = new UIButton({150, -120}, "Cancel", 4, 1, 0.5f, 220, 50);
}

void SceneSaveLevel::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    if (AEInputCheckTriggered(AEVK_ESCAPE) || cancelButton->pressed) {
        SceneManager::instance().popScene();
    } else if (AEInputCheckTriggered(AEVK_RETURN) || saveButton->pressed) {
        save();
    }
}

void SceneSaveLevel::save()
{
    const std::string& name = nameBox->getText();
    problem = levelNameProblem(name);
    if (!problem.empty()) {
        return;
    }
    const bool taken = std::filesystem::exists(savedLevelPath(name));
    if (taken && name != levelName && name != confirmedName) {
        confirmedName = name;
        problem = name + " already exists: save again to replace it.";
        return;
    }
    std::string error;
    if (!saveLevel(name, grid, error)) {
        problem = "Not saved: " + reasonWithoutPath(error) + " (the terminal names the file)";
        return;
    }
    std::cout << "Saved level " << savedLevelPath(name).string() << std::endl;
    *savedName = name;
    SceneManager::instance().popScene();
}

void SceneSaveLevel::draw(double)
{
    Renderer::instance().dimScreen();
    UIManager::instance().drawLayer(uiLayer, animations);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    printCentred(font, "Letters, digits, - and _  (Shift + - types _)", -0.05f, 0.4f, hintColour);
    printCentred(font, "Enter saves, Esc goes back", -0.13f, 0.4f, hintColour);
    if (!problem.empty()) {
        printCentred(font, problem.c_str(), -0.45f, 0.4f, problemColour);
    }
}

void SceneSaveLevel::unload()
{
    UIManager::instance().closeLayer(uiLayer);
    AEGfxDestroyFont(font);
}
