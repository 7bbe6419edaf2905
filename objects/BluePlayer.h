// The character the player steers: runs, jumps, stops at solid cells, faces where it aims and
// blinks while hurt.
#pragma once

#include "core/engine/AEGraphics.h"
#include "objects/GameObject.h"
#include "objects/PlayerActions.h"

class BluePlayer final : public GameObject {
public:
    explicit BluePlayer(AEVec2 position);
    ~BluePlayer() override;
    void update(double dt, std::vector<GameObject*>& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;
    // Ignored while the invulnerability of the last hit lasts.
    void takeDamage(int amount);
    // Throws the player with this velocity; for a moment its own steering does not hold it back.
    void knockBack(AEVec2 push);
    // The stepped move through the cells, climbing bumps one cell high while on the ground.
    void move(const CellularMatrix& grid, AEVec2 displacement);
    // While hurt the sprite blinks: in these moments it is not drawn.
    bool isBlinkedOut() const;

    // The facing flag outlives levels: a player that leaves a level facing left starts the next one
    // facing left.
    static bool facingRight();
    static void setFacingRight(bool right);

    // What the player asks of the hero in the coming step.
    PlayerActions actions;
    bool grounded = true;
    float moveAcceleration = 1200.0f;
    int hp = 5;
    double hurtTimer = 0.0;
    double hurtDuration = static_cast<double>(0.6f);
    double knockTimer = 0.0;
    // Where the player aims, in world pixels, and the pistol it fired last (-1: none yet).
    AEVec2 aim{0, 0};
    int heldWeapon = -1;
    float gravity;
    float jumpVelocity;
    AEGfxTexture* texture;

private:
    void steer(double dt);
};
