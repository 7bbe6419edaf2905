#include "scenes/SceneLevelSelect.h"

#include <algorithm>
#include <string>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "scenes/SceneMainMenu.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t pushButton = 1;
constexpr float firstRowY = 230;
constexpr float rowStep = 62;
constexpr int rowsPerColumn = 8;
constexpr float columnWidth = 600;
constexpr int numberKeys = 9; // '1' to '9' pick the first nine entries

// A button acts on the click that goes down over it, not on a button still held from the screen
// before.
bool clicked(const UIButton* button)
{
    return button->pressed && AEInputCheckTriggered(AEVK_LBUTTON);
}

// Entries fill a column from the top, then the next one; the columns are centred together.
AEVec2 entryPosition(int entry, int entryCount)
{
    const int columns = (entryCount + rowsPerColumn - 1) / rowsPerColumn;
    const float left = -columnWidth * (columns - 1) / 2;
    return {left + columnWidth * (entry / rowsPerColumn),
            firstRowY - rowStep * (entry % rowsPerColumn)};
}

} // namespace

void SceneLevelSelect::load()
{
    loaded = true;
    font = AEGfxCreateFont("Assets/liberation-mono.ttf", 72);
    uiLayer = UIManager::instance().openLayer();
    choices = levelChoices(Progress::campaign());
    const int count = static_cast<int>(choices.size());
    for (int entry = 0; entry < count; ++entry) {
        choiceButtons.push_back(new UIButton(entryPosition(entry, count), choices[entry].title,
                                             entry + 1, pushButton, 0.5f, 560, 52));
    }
    const int keyed = std::min(count, numberKeys);
    keysHint = (keyed > 1 ? "[1]-[" + std::to_string(keyed) + "]" : std::string("[1]")) +
               " start a level   [ESC] back";
    backButton = new UIButton({0, -330}, "Back", 100, pushButton, 0.6f, 340, 56);
}

Scene* SceneLevelSelect::chosenScene() const
{
    for (size_t entry = 0; entry < choices.size(); ++entry) {
        const bool keyed =
            entry < numberKeys && AEInputCheckTriggered(static_cast<u8>(AEVK_1 + entry));
        if (keyed || clicked(choiceButtons[entry])) {
            return choices[entry].start();
        }
    }
    return nullptr;
}

void SceneLevelSelect::update(double dt)
{
    UIManager::instance().updateLayer(uiLayer, dt);
    Scene* next = chosenScene();
    if (next == nullptr && (AEInputCheckTriggered(AEVK_ESCAPE) || clicked(backButton))) {
        next = new SceneMainMenu();
    }
    if (next != nullptr) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(next);
    }
}

void SceneLevelSelect::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    printCentred(font, "CHOOSE A LEVEL", 330.0f / 450, 0.8f, {1.0f, 0.9f, 0.16f, 1});
    UIManager::instance().drawLayer(uiLayer, animations);
    printCentred(font, keysHint.c_str(), -400.0f / 450, 0.36f, {0.6f, 0.6f, 0.6f, 1});
}

void SceneLevelSelect::unload()
{
    AEGfxDestroyFont(font);
    UIManager::instance().closeLayer(uiLayer);
}
