// Before a level: its pistols with their descriptions and a click to go on. Between two levels it
// also congratulates and shows the time of the level just won beside its best; entered from the
// menu it names the level instead.
#pragma once

#include <optional>

#include "core/Scene.h"
#include "render/Backdrop.h"
#include "core/engine/AEGraphics.h"
#include "objects/AnimationManager.h"
#include "objects/Weapons.h"
#include "scenes/Progress.h"

class SceneTransition final : public Scene {
public:
    // After winning the level before nextLevel, in that time.
    SceneTransition(int nextLevel, TimeRecord levelTime);
    // Entering a level from the menu.
    explicit SceneTransition(int level);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    Loadout getLoadout() const { return loadout; }

private:
    void addHeadings();
    void addDescription(int weapon, float x);

    bool loaded = false;
    int uiLayer = 0;
    int nextLevel;
    Loadout loadout;
    std::optional<TimeRecord> levelTime;
    AnimationManager animations;
    Backdrop backdrop;
    AEGfxTexture* leftImage = nullptr;
    AEGfxTexture* rightImage = nullptr;
};
