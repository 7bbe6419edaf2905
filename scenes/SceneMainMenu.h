// The first screen: the game's name drawn large over the living demonstration world, and four
// buttons. "Start Game" or '1' starts the first level,
// "Sandbox" or '2' opens the sandbox, "Settings" or '3' the settings, and "Quit" or Esc closes the
// game. Once a level beyond the first was reached, "Continue" or 'C' starts the highest one and
// "Levels" or 'L' opens the level select; a new player sees the four buttons alone.
#pragma once

#include <string>

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "objects/AnimationManager.h"
#include "scenes/SettleWatch.h"
#include "scenes/WorldStage.h"

class UIButton;

class SceneMainMenu final : public Scene {
public:
    SceneMainMenu();
    ~SceneMainMenu() override;

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    // Whether the menu offers Continue and Levels.
    bool offersProgress() const { return continueButton != nullptr; }

private:
    void createButtons(bool withContinue, bool withLevels);
    Scene* chosenScene() const;

    void renewSettledWorld();

    bool loaded = false;
    WorldStage stage;
    SettleWatch settleWatch;
    s8 font = -1;
    std::string hint;
    UIButton* continueButton = nullptr;
    UIButton* levelsButton = nullptr;
    UIButton* startButton = nullptr;
    UIButton* sandboxButton = nullptr;
    UIButton* settingsButton = nullptr;
    UIButton* quitButton = nullptr;
    int uiLayer = 0;
    AnimationManager animations; // stays empty; the widgets' draw takes one
};
