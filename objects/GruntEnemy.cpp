/*
 * Drives a ground enemy that walks toward the player's x, climbs short steps, drops off ledges and
 * lunges once it is in range. Each update bleeds if hurt, applies gravity and then the small push
 * left by the previous moveTo. It then faces the player and lets the shared enemy AI pick a state
 * before acting on it. animate advances the move or attack frames once per world step and ends an
 * attack cycle when its animation has played.
 */
#include "objects/GruntEnemy.h"

#include <cmath>

#include "objects/AnimationManager.h"
#include "objects/Damage.h"
#include "objects/Physics.h"
#include "render/Palette.h"

namespace {

constexpr float lungeSpeed = 100.0f;
constexpr uint32_t lungeFrames = 20;
constexpr uint32_t attackFrames = 60;
constexpr float climbSpeed = 5.0f;

} // namespace

GruntEnemy::GruntEnemy(AEVec2 position) : Enemy(position)
{
    init();
}

void GruntEnemy::init()
{
    applyStats({
        .size = {50, 50},
        .moveSpeed = 50,
        .hp = 5,
        .attackRange = 75,
        .detectRange = 400,
        .kind = EnemyKind::Grunt,
    });
    updateBounds();
}

void GruntEnemy::update(double dt, ObjectList& objects, CellParticleSystem& particles,
                        CellularMatrix& grid)
{
    if (objects.empty()) {
        return;
    }
    if (wasHit || hp < 1) {
        bleed(dt, particles, position, ElementType::Blood, palette::blood);
        wasHit = 0;
    }
    fall(dt, grid);
    // fall zeroes horizontalSpeed while the grunt stands, so moveTo's one-pixel push only carries
    // while it is airborne, such as mid climb or off a ledge.
    position.x += horizontalSpeed;
    facingRight = objects[0]->position.x > position.x;
    keepInsideWorld();

    updateAIState(objects, grid);
    if (state != EnemyState::Attack) {
        // Leaving Attack makes the next lunge start again from frame 0.
        attackFrame = 0;
    }
    actOnState(dt, objects, particles, grid);
}

// Standing lifts the grunt by up to a pixel and clears the speed of the last move, so walking
// happens through moveTo writing the position directly.
void GruntEnemy::fall(double dt, const CellularMatrix& grid)
{
    onGround = isBlockedAt({position.x, position.y - 1}, grid);
    if (onGround) {
        horizontalSpeed = 0;
        verticalSpeed = 0;
        // Example: standing at y 100.6 puts the grunt at 101.
        position.y = std::floor(position.y) + 1;
        return;
    }
    verticalSpeed -= gravity * static_cast<float>(dt);
    if (isBlockedAt({position.x, position.y + verticalSpeed + size.y / 2}, grid)) {
        verticalSpeed = 0;
        position.y = std::floor(position.y);
    } else {
        position.y += verticalSpeed;
    }
}

void GruntEnemy::chase(float dt, CellularMatrix& grid, ObjectList& objects)
{
    // The target keeps the grunt's own height, so moveTo walks along x only.
    moveTo(dt, {objects[0]->position.x, position.y}, grid);
}

void GruntEnemy::moveTo(double dt, AEVec2 target, CellularMatrix& grid)
{
    AEVec2 d{target.x - position.x, target.y - position.y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    facingRight = d.x >= 0;
    if (length > 0) {
        d = {d.x / length, d.y / length};
    }
    // Example: moveSpeed 50 and dt 0.016 give a step of 0.8 pixels along the unit direction.
    float step = moveSpeed * static_cast<float>(dt);
    newPosition = {position.x + d.x * step, position.y + d.y * step};
    // In the air the step is computed but not applied, so gravity alone moves the grunt.
    if (!onGround) {
        return;
    }
    horizontalSpeed = 0;
    if (isBlockedAt(newPosition, grid)) {
        return;
    }
    float halfWidth = size.x / 2;
    float front = newPosition.x + (facingRight ? halfWidth : -halfWidth);
    float direction = facingRight ? 1.0f : -1.0f;
    bool obstacleAhead = isBlockedAt({front, newPosition.y}, grid);
    // A step counts as climbable when a wall stands at the front at centre height and the space
    // half a body and a full body higher is clear.
    bool climbable = obstacleAhead && !isBlockedAt({front, newPosition.y + size.y / 2}, grid) &&
                     !isBlockedAt({front, newPosition.y + size.y}, grid);
    if (climbable) {
        verticalSpeed += climbSpeed;
        horizontalSpeed += direction;
    } else if (!isBlockedAt({front, newPosition.y - size.y / 2}, grid)) {
        // Nothing ahead below: step off the ledge.
        onGround = false;
        verticalSpeed += climbSpeed;
        horizontalSpeed += direction;
    }
    position = newPosition;
}

void GruntEnemy::attack(double dt, CellularMatrix&, CellParticleSystem&, ObjectList& objects)
{
    const GameObject& player = *objects[0];
    // The lunge runs at 100 pixels per second for the first 20 attack frames only. It stops once
    // the grunt is within 25 pixels of the player on x, half its width.
    if (attackFrame <= lungeFrames && std::fabs(player.position.x - position.x) > size.x / 2) {
        position.x += lungeSpeed * static_cast<float>(dt) * (facingRight ? 1.0f : -1.0f);
    } else if (attackFrame >= attackFrames) {
        canAttack = true;
    }
    if (overlaps(bounds, player.bounds)) {
        strikePlayer(*this, objects);
    }
}

void GruntEnemy::draw(AnimationManager& animations, Camera& camera)
{
    // The sprites look left; facing 0 mirrors them.
    int facing = facingRight ? 0 : 1;
    if (state == EnemyState::Attack) {
        animations.drawObject("grunt-attack", *this, attackFrame, facing, camera);
        return;
    }
    animations.drawObject("grunt-move", *this, moveFrame, facing, camera);
}

// The grunt may strike again once its attack animation has played through.
void GruntEnemy::animate(const AnimationManager& animations)
{
    if (state != EnemyState::Attack) {
        ++moveFrame;
        return;
    }
    // attackFrame is passed before it is incremented. When the cycle is done the frame restarts at
    // 0 and the grunt may strike again.
    if (animations.cycleDone("grunt-attack", attackFrame++)) {
        attackFrame = 0;
        canAttack = true;
    }
}
