// The overlay over a won level of the player's own: "Level cleared in m:ss" and one button that
// leads back to the level editor it was played from, or to the main menu. The won level stays
// dimmed behind it until the player leaves.
#pragma once

#include "core/Scene.h"
#include "objects/AnimationManager.h"

class UIButton;

class SceneLevelCleared final : public Scene {
public:
    SceneLevelCleared(double seconds, bool backToEditor) : seconds(seconds), backToEditor(backToEditor)
    {
    }

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    UIButton* getLeaveButton() const { return leaveButton; }

private:
    double seconds;
    bool backToEditor;
    bool loaded = false;
    int uiLayer = 0;
    UIButton* leaveButton = nullptr;
    AnimationManager animations;
};
