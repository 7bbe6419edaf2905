// The overlay that asks before unsaved work is thrown away: "Discard your changes?" with "Keep
// editing" (or Esc) and "Discard". Its result is set only when the author chose to discard.
#pragma once

#include "core/Scene.h"
#include "editor/OverlayResult.h"
#include "objects/AnimationManager.h"

class UIButton;

class SceneDiscardPrompt final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    const OverlayResult<bool>& result() const { return discarded; }

private:
    OverlayResult<bool> discarded = makeOverlayResult<bool>();
    bool loaded = false;
    int uiLayer = 0;
    UIButton* keepButton = nullptr;
    UIButton* discardButton = nullptr;
    AnimationManager animations;
};
