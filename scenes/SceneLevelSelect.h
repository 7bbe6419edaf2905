// The level select: a button for each level the player may start, in a column under its heading.
// A click or the entry's number key starts it; "Back" or Esc returns to the main menu.
#pragma once

#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "objects/AnimationManager.h"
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

private:
    Scene* chosenScene() const;

    bool loaded = false;
    s8 font = -1;
    int uiLayer = 0;
    std::vector<LevelChoice> choices;
    std::vector<UIButton*> choiceButtons;
    UIButton* backButton = nullptr;
    std::string keysHint;
    AnimationManager animations; // stays empty; the widgets' draw takes one
};
