// The level select: a button for each level of the campaign the player may start, and beside them
// the player's own saved levels, a page at a time. A click or a campaign level's number key starts
// it, and "Watch best run" beside a level shows its best run again; "Back" or Esc returns to the
// main menu. A saved level that cannot be played is not started: a line under the buttons says why.
#pragma once

#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "editor/SavedLevelPages.h"
#include "objects/AnimationManager.h"
#include "render/Backdrop.h"
#include "scenes/LevelChoices.h"

class UIButton;

class SceneLevelSelect final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    const std::vector<LevelChoice>& getChoices() const { return choices; }
    // Why the saved level last chosen cannot be played; shown in place of the keys' hint.
    const std::string& getProblem() const { return problem; }

private:
    void makeButtons();
    Scene* chosenScene();
    Scene* savedLevelScene(const std::string& name);

    bool loaded = false;
    s8 font = -1;
    int uiLayer = -1;
    std::vector<LevelChoice> choices;
    std::vector<UIButton*> choiceButtons;
    // Beside each choice: its "Watch best run" button, or null.
    std::vector<UIButton*> watchButtons;
    SavedLevelPages savedPages;
    std::vector<SavedLevelPages::Entry> savedButtons;
    UIButton* backButton = nullptr;
    std::string keysHint;
    std::string problem;
    AnimationManager animations; // stays empty; the widgets' draw takes one
    Backdrop backdrop;
};
