// The first screen: the game's name over four buttons. "Start Game" or '1' starts the first level,
// "Sandbox" or '2' opens the sandbox, "Settings" or '3' the settings, and "Quit" or Esc closes the
// game.
#pragma once

#include "core/Scene.h"
#include "core/engine/AETypes.h"
#include "objects/AnimationManager.h"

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

private:
    Scene* chosenScene() const;

    bool loaded = false;
    s8 font = -1;
    UIButton* startButton = nullptr;
    UIButton* sandboxButton = nullptr;
    UIButton* settingsButton = nullptr;
    UIButton* quitButton = nullptr;
    int uiLayer = 0;
    AnimationManager animations; // stays empty; the widgets' draw takes one
};
