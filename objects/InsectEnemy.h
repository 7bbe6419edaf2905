// A flying enemy that hovers above the player, darts at it and spits lava cells.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"

class InsectEnemy final : public Enemy {
public:
    explicit InsectEnemy(AEVec2 position);
    void update(double dt, ObjectList& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    void animate(const AnimationManager& animations) override;
    void init() override;
    void chase(float dt, CellularMatrix& grid, ObjectList& objects) override;
    void attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                ObjectList& objects) override;
    void moveTo(double dt, AEVec2 target, CellularMatrix& grid) override;
    // The lava spit: one cell thrown forward.
    void special(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                 float dt) override;

    uint32_t idleFrame = 0;
    uint32_t attackFrame = 0;
};
