// The settings screen: the menu music plays, three sliders grouped under "Sound" set the master,
// music and effect volumes, each press of Q plays the next of a sample of the game's effects, and a
// demonstration world runs behind the widgets. Esc or the Back button goes back to the main menu;
// the volumes stay as they were set. The frame rate shows only while F3's debug view is on.
#pragma once

#include <vector>

#include "core/Scene.h"
#include "core/engine/AEEngine.h"
#include "objects/AnimationManager.h"
#include "objects/GameObject.h"
#include "objects/Projectile.h"
#include "objects/Weapons.h"
#include "scenes/SettleWatch.h"
#include "scenes/WorldStage.h"

class UIButton;
class UISlider;
class UICrosshair;

class SceneSetting final : public Scene {
public:
    explicit SceneSetting(int levelIndex);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    CellularMatrix& getGrid() { return stage.grid(); }

private:
    void createWidgets();
    void renewSettledWorld();
    void playNextSample();
    void drawDebugText();

    int levelIndex;
    Loadout loadout;
    bool loaded = false;
    WorldStage stage;
    SettleWatch settleWatch;
    int uiLayer = 0;
    int nextSample = 0;
    s8 font = -1;
    ObjectList objects;
    ProjectileList projectiles;
    AnimationManager animations;
    UIButton* backButton = nullptr;
    UISlider* masterSlider = nullptr;
    UISlider* bgmSlider = nullptr;
    UISlider* sfxSlider = nullptr;
    UIButton* controlsButton = nullptr;
    UICrosshair* crosshair = nullptr;
};
