// The overlay that saves the edited world as one of the player's levels: a text box with the name
// (the level's own, or the first free level-N), Enter or "Save" to write it, Esc or "Cancel" to go
// back. A name that is not allowed, or a save that fails, is said on the overlay, which stays. Its
// result is the name the level was saved under.
#pragma once

#include <string>
#include <utility>

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "editor/OverlayResult.h"
#include "objects/AnimationManager.h"

class CellularMatrix;
class UIButton;
class UITextBox;

class SceneSaveLevel final : public Scene {
public:
    // levelName: the name the world was last saved or opened under; "" for none.
    SceneSaveLevel(const CellularMatrix& grid, std::string levelName)
        : grid(grid), levelName(std::move(levelName))
    {
    }

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    UITextBox* getNameBox() const { return nameBox; }
    const std::string& getProblem() const { return problem; }
    const OverlayResult<std::string>& result() const { return savedName; }

private:
    void save();

    const CellularMatrix& grid;
    std::string levelName;
    OverlayResult<std::string> savedName = makeOverlayResult<std::string>();
    bool loaded = false;
    int uiLayer = 0;
    s8 font = -1;
    UIButton* titleLabel = nullptr;
    UITextBox* nameBox = nullptr;
    UIButton* saveButton = nullptr;
    UIButton* cancelButton = nullptr;
    std::string problem;
    // A name that is already taken is only written over at the second asking.
    std::string confirmedName;
    AnimationManager animations;
};
