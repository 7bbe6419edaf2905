// The overlay over a frozen game or settings scene: continue, restart, or back to the main menu.
#pragma once

#include "core/Scene.h"
#include "objects/AnimationManager.h"

class UIButton;

class ScenePause final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    bool loaded = false;
    UIButton* titleLabel = nullptr;
    UIButton* continueButton = nullptr;
    UIButton* restartButton = nullptr;
    UIButton* mainMenuButton = nullptr;
    AnimationManager animations;
};
