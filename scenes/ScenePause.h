// The overlay over a frozen game: continue, restart, or back to the main menu (to the level editor
// for a level played from there). The world behind it is dimmed, and its buttons alone answer the
// mouse.
#pragma once

#include "core/Scene.h"
#include "objects/AnimationManager.h"

class UIButton;

class ScenePause final : public Scene {
public:
    explicit ScenePause(bool backToEditor = false) : backToEditor(backToEditor) {}

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    bool backToEditor;
    bool loaded = false;
    int uiLayer = 0;
    UIButton* continueButton = nullptr;
    UIButton* restartButton = nullptr;
    UIButton* mainMenuButton = nullptr;
    AnimationManager animations;
};
