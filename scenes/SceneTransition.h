// Between two levels: congratulations, the time of the level just won beside its best, the next
// level's pistols with their descriptions, and a click to go on.
#pragma once

#include "core/Scene.h"
#include "core/engine/AEGraphics.h"
#include "objects/AnimationManager.h"
#include "objects/Weapons.h"
#include "scenes/Progress.h"

class SceneTransition final : public Scene {
public:
    SceneTransition(int nextLevel, TimeRecord levelTime);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    Loadout getLoadout() const { return loadout; }

private:
    void addDescription(int weapon, float x);

    bool loaded = false;
    int uiLayer = 0;
    int nextLevel;
    Loadout loadout;
    TimeRecord levelTime;
    AnimationManager animations;
    AEGfxTexture* leftImage = nullptr;
    AEGfxTexture* rightImage = nullptr;
};
