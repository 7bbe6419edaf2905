/*
 * Drives a flying enemy that hovers above the player. Once in range it runs a 60-step cycle: wait,
 * dart forward, then back off while spitting lava cells. flyTowards does all the movement.
 * attackFrame only advances in animate, once per world step, so the cycle's timing follows world
 * steps rather than drawn frames.
 */
#include "objects/InsectEnemy.h"

#include "core/Random.h"
#include "objects/AnimationManager.h"
#include "objects/Damage.h"
#include "render/Palette.h"

namespace {

constexpr float hoverHeight = 75.0f;
constexpr float dartSpeed = 50.0f;
constexpr uint32_t dartStart = 20;
constexpr uint32_t spitStart = 40;
constexpr uint32_t cycleEnd = 60;
constexpr int lavaColour = 29;

} // namespace

InsectEnemy::InsectEnemy(AEVec2 position) : Enemy(position)
{
    init();
}

void InsectEnemy::init()
{
    applyStats({
        .size = {50, 50},
        .moveSpeed = 300,
        .hp = 5,
        .attackRange = 200,
        .detectRange = 400,
        .kind = EnemyKind::Insect,
    });
    updateBounds();
}

void InsectEnemy::update(double dt, ObjectList& objects, CellParticleSystem& particles,
                         CellularMatrix& grid)
{
    if (objects.empty()) {
        return;
    }
    if (wasHit || hp < 1) {
        bleed(dt, particles, position, ElementType::Sand, palette::sand.first);
        wasHit = 0;
    }
    facingRight = objects[0]->position.x > position.x;
    keepInsideWorld();

    updateAIState(objects, grid);
    actOnState(dt, objects, particles, grid);
}

void InsectEnemy::chase(float dt, CellularMatrix& grid, ObjectList& objects)
{
    const AEVec2& player = objects[0]->position;
    // The insect aims 75 pixels above the player rather than at the player.
    moveTo(dt, {player.x, player.y + hoverHeight}, grid);
}

void InsectEnemy::moveTo(double dt, AEVec2 target, CellularMatrix& grid)
{
    flyTowards(dt, target, grid);
}

// One cycle of 60 steps: hover, dart toward the player, then back off while spitting. canAttack
// stays set, so the insect may break off as soon as the player leaves its range.
void InsectEnemy::attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                         ObjectList& objects)
{
    if (!active) {
        return;
    }
    // Example: dt 0.016 gives 0.8 pixels per step toward the facing side.
    float step = dartSpeed * static_cast<float>(dt) * (facingRight ? 1.0f : -1.0f);
    canAttack = true;
    // Frames 0 to 19 hold still and frames 20 to 39 dart forward. Frames 40 to 59 spit and back
    // off by the same step, and frame 60 restarts the cycle.
    if (attackFrame >= dartStart && attackFrame < spitStart) {
        position.x += step;
    } else if (attackFrame >= spitStart && attackFrame < cycleEnd) {
        special(objects, particles, grid, static_cast<float>(dt));
        position.x -= step;
    } else if (attackFrame >= cycleEnd) {
        attackFrame = 0;
    }
    if (touchesPlayer(objects)) {
        strikePlayer(*this, objects);
    }
}

void InsectEnemy::special(ObjectList&, CellParticleSystem& particles, CellularMatrix&, float)
{
    float s = facingRight ? 1.0f : -1.0f;
    // The cell starts 25 pixels ahead of the centre, half the body width, held inside the world.
    AEVec2 mouth = clampToWorldPixels({position.x + 25 * s, position.y});
    // The cell is thrown forward at 30 to 50 pixels per second with a vertical speed between 0 and
    // -10.
    AEVec2 velocity{randomFloat(30, 50) * s, randomFloat(0, -10)};
    spawnCellParticle(particles, mouth, velocity, ElementType::Lava, lavaColour);
}

void InsectEnemy::draw(AnimationManager& animations, Camera& camera)
{
    int facing = facingRight ? 0 : 1;
    if (state == EnemyState::Attack) {
        animations.drawObject("insect-attack", *this, attackFrame, facing, camera);
        return;
    }
    animations.drawObject("insect-idle", *this, idleFrame, facing, camera);
}

void InsectEnemy::animate(const AnimationManager&)
{
    // Only the counter of the current state advances; the other keeps its value.
    ++(state == EnemyState::Attack ? attackFrame : idleFrame);
}
