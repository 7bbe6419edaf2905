// The spell caster: keeps to its post until the player comes near or hurts it; then flies above
// the player and, once a second, picks a black hole, a lava stream, a fireball or a teleport. The
// spell cooldown and the black-hole and fireball flags are shared by every mage for the whole run.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"

enum class MageSpell : int {
    BlackHole = 0,
    LavaStream = 1,
    Fireball = 2,
    Teleport = 3,
    ChooseSpell = 4,
};

class MageEnemy final : public Enemy {
public:
    explicit MageEnemy(AEVec2 position);
    void update(double dt, ObjectList& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    void animate(const AnimationManager& animations) override;
    void init() override;
    void chase(float dt, CellularMatrix& grid, ObjectList& objects) override;
    void attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                ObjectList& objects) override;
    void moveTo(double dt, AEVec2 target, CellularMatrix& grid) override;
    // Casts the current spell; canAttack stays false until the mage is choosing again.
    void special(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                 float dt) override;

    void blackHole(ObjectList& objects, CellularMatrix& grid, float dt);
    void lavaStream(ObjectList& objects, CellParticleSystem& particles);
    void fireball(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                  float dt);
    void teleport(ObjectList& objects, CellularMatrix& grid);
    void chooseSpell(float dt);

    // The state shared by all mages back to its values at program start.
    static void resetSharedState();
    // (debug) Every mage in the list dies at its next update.
    static void killEvery(ObjectList& objects);

    uint32_t idleFrame = 0;
    uint32_t attackFrame = 0;
    uint32_t blackholeStartFrame = 0;
    uint32_t blackholeActiveFrame = 0;
    uint32_t fireballFrame = 0;
    bool blackholeActive = false;
    MageSpell spell = MageSpell::ChooseSpell;
    float spellAngle = 0;
    AEVec2 spellPosition{0, 0};
    AEVec2 spellSize{0, 0};
    AEVec2 finalDir{0, 0};
    float spellTimer = 0;

private:
    // Empties every cell that a pixel within the black hole's radius falls in, bedrock included.
    void eatCells(CellularMatrix& grid) const;
    // Where every fireball starts: 25 pixels from the mage toward its aim.
    AEVec2 fireballStartPoint() const;
    void explodeFireball(GameObject* target, bool cellHit, CellParticleSystem& particles,
                         CellularMatrix& grid);
    // What the fireball touches this step: the first object within reach (worm segments only mark
    // the worm's hit segment); sets segmentHit when a worm segment was near.
    GameObject* fireballTarget(ObjectList& objects, bool& segmentHit);
    void drawBlackHole(AnimationManager& animations, Camera& camera, int facing);
    void animateBlackHole(const AnimationManager& animations);
};
