// A gun that never moves: it sweeps its barrel while idle and fires a random projectile every
// second at a player it can see; its image shows how damaged it is.
#pragma once

#include "core/engine/AEGraphics.h"
#include "objects/Enemy.h"
#include "objects/Projectile.h"

class TurretEnemy final : public Enemy {
public:
    static constexpr int imageCount = 4;

    // projectiles: where shots go (not owned); without a list the turret fires nothing.
    TurretEnemy(AEVec2 position, ProjectileList* projectiles);
    ~TurretEnemy() override;
    TurretEnemy(const TurretEnemy&) = delete;
    TurretEnemy& operator=(const TurretEnemy&) = delete;

    void update(double dt, ObjectList& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    void init() override;
    void chase(float dt, CellularMatrix& grid, ObjectList& objects) override;
    void attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                ObjectList& objects) override;
    // A turret never moves.
    void moveTo(double, AEVec2, CellularMatrix&) override {}
    // The shot: a bullet, rocket or laser toward the player.
    void special(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                 float dt) override;

    int shotType = 0;
    int maxHp = 5;
    AEGfxTexture* textures[imageCount] = {};
    AEVec2 toPlayer{0, 0};
    float angle = 0;
    ProjectileList* projectiles;
    int damageLevel = 0;
    float fireTimer = 0;
};
