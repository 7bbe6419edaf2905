// A 50 by 50 walker that follows the player along the ground and lunges at it.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"

class GruntEnemy final : public Enemy {
public:
    explicit GruntEnemy(AEVec2 position);
    void update(double dt, ObjectList& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    void animate(const AnimationManager& animations) override;
    void init() override;
    void chase(float dt, CellularMatrix& grid, ObjectList& objects) override;
    void attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                ObjectList& objects) override;
    void moveTo(double dt, AEVec2 target, CellularMatrix& grid) override;
    void special(ObjectList&, CellParticleSystem&, CellularMatrix&, float) override {}

    uint32_t moveFrame = 0;
    uint32_t attackFrame = 0;

private:
    // Gravity, the ground probe and the head probe.
    void fall(double dt, const CellularMatrix& grid);
};
