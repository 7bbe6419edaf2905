// A chain of 25 segments that flies through every material; projectiles test its segments one by
// one, and at death every segment bursts. It is drawn as a creature: shaded plum segments and a
// head with eyes. It keeps to its lair until it first sees the player or is hurt, then hunts
// through the whole world.
#pragma once

#include <vector>

#include "objects/Enemy.h"

class WormEnemy final : public Enemy {
public:
    static constexpr int segmentCount = 25;

    explicit WormEnemy(AEVec2 position);
    void update(double dt, ObjectList& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    void init() override;
    void chase(float dt, CellularMatrix& grid, ObjectList& objects) override;
    void attack(double, CellularMatrix&, CellParticleSystem&, ObjectList&) override {}
    void moveTo(double dt, AEVec2 target, CellularMatrix& grid) override;
    void special(ObjectList&, CellParticleSystem&, CellularMatrix&, float) override {}
    void updateWormState(ObjectList& objects, const CellularMatrix& grid, float dt);

    // The timer shared by every worm back to its value at program start.
    static void resetSharedTimer();

    // One box per segment, rebuilt at the start of every update (before the move).
    std::vector<Box> segmentBoxes;
    int hitSegment = -1;
    std::vector<AEVec2> segments; // element 0 is the head
    float digSoundTimer = 0;

private:
    void turnAway();
    // While its head is in the ground the worm is heard digging, a rumble every so often.
    void rumble(float dt, const CellularMatrix& grid);
    void drawHead(Camera& camera) const;
};
