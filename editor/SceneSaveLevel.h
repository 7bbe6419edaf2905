// The overlay that saves the edited world as one of the player's levels: a text box with the name
// (the level's own, or the first free level-N), one with the level's title, the pistol of each
// mouse button (a click moves it on), Enter or "Save" to write it, Esc or "Cancel" to go back. A
// click on a box, or Tab, moves the typing to it. A name that is not allowed, or a save that
// fails, is said on the overlay, which stays. Its result is the name and settings saved.
#pragma once

#include <string>
#include <utility>

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "editor/OverlayResult.h"
#include "level/LevelSettings.h"
#include "objects/AnimationManager.h"

class CellularMatrix;
class UIButton;
class UITextBox;

struct SavedLevel {
    std::string name;
    LevelSettings settings;
};

class SceneSaveLevel final : public Scene {
public:
    // levelName: the name the world was last saved or opened under; "" for none. settings: the
    // title and pistols the overlay offers first.
    SceneSaveLevel(const CellularMatrix& grid, std::string levelName, LevelSettings settings)
        : grid(grid), levelName(std::move(levelName)), settings(std::move(settings))
    {
    }

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    UITextBox* getNameBox() const { return nameBox; }
    UITextBox* getTitleBox() const { return titleBox; }
    const std::string& getProblem() const { return problem; }
    const LevelSettings& getSettings() const { return settings; }
    const OverlayResult<SavedLevel>& result() const { return saved; }

private:
    void save();
    void focus(UITextBox* box);
    void showPistols();

    const CellularMatrix& grid;
    std::string levelName;
    LevelSettings settings;
    OverlayResult<SavedLevel> saved = makeOverlayResult<SavedLevel>();
    bool loaded = false;
    int uiLayer = 0;
    s8 font = -1;
    UIButton* titleLabel = nullptr;
    UITextBox* nameBox = nullptr;
    UITextBox* titleBox = nullptr;
    UIButton* leftButton = nullptr;
    UIButton* rightButton = nullptr;
    UIButton* saveButton = nullptr;
    UIButton* cancelButton = nullptr;
    std::string problem;
    // A name that is already taken is only written over at the second asking.
    std::string confirmedName;
    AnimationManager animations;
};
