// Plays one level: the grid from the level file, the particles, the objects and projectiles, the
// sprite animations and the hit-point hearts.
#pragma once

#include <vector>

#include "core/Scene.h"
#include "objects/GameObject.h"
#include "objects/Projectile.h"
#include "objects/Weapons.h"
#include "render/AnimationManager.h"
#include "render/Camera.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"

class SceneGame : public Scene {
public:
    explicit SceneGame(int levelIndex);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;
    void restart() override;

    // Seconds played since the first level was started from the main menu.
    static double runTime();
    static void resetRunTime();

    int getLevelIndex() const { return levelIndex; }
    Loadout getLoadout() const { return loadout; }
    CellularMatrix& getGrid() { return grid; }
    ObjectList& getObjects() { return objects; }
    ProjectileList& getProjectiles() { return projectiles; }
    CellParticleSystem& getParticles() { return particles; }
    AnimationManager& getAnimations() { return animations; }
    void setThreadedStep(bool on) { threadedStep = on; }

private:
    void spawnObjects();
    void spawnEnemy(int code, AEVec2 position);
    void stepWorld(double dt);
    void changeScene(bool& changed, bool popFirst, Scene* next);
    void drawHearts();
    void releaseLevel();

    int levelIndex;
    Loadout loadout{NormalPistol, -1};
    bool loaded = false;
    bool threadedStep = false;
    std::vector<u8> gridPixels;
    AEGfxTexture* gridTexture = nullptr;
    AEGfxTexture* heartTexture = nullptr;
    CellParticleSystem particles;
    CellularMatrix grid;
    Camera camera;
    ObjectList objects;
    ProjectileList projectiles;
    AnimationManager animations;
};
