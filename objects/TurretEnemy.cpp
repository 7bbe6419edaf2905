/*
 * A stationary enemy that aims at objects[0], the player, and fires at it on a timer. update finds
 * the vector to the player and the barrel angle, bleeds sand when hit, then lets the enemy AI
 * choose a state and act on it; while wandering, the barrel sweeps instead. attack counts time and
 * calls special once per firePeriod, and special spawns a projectile just outside the turret's
 * box. draw picks one of four textures, loaded in init and unloaded in the destructor, from the
 * share of health left.
 */
#include "objects/TurretEnemy.h"

#include <cmath>
#include <string>

#include "core/Random.h"
#include "objects/Weapons.h"
#include "render/Palette.h"
#include "render/Renderer.h"

namespace {

constexpr float radiansToDegrees = 57.295784f;
// Degrees the barrel turns per update while wandering.
constexpr float sweepPerStep = 0.5f;
// Seconds between shots; timerSlack lets a timer that lands just short of this still fire.
constexpr float firePeriod = 1.0f;

std::string imagePath(int index)
{
    return "Assets\\Animation\\turret-" + std::to_string(index) + ".png";
}

} // namespace

TurretEnemy::TurretEnemy(AEVec2 position, ProjectileList* projectiles)
    : Enemy(position), projectiles(projectiles)
{
    init();
}

TurretEnemy::~TurretEnemy()
{
    for (AEGfxTexture* texture : textures) {
        AEGfxTextureUnload(texture);
    }
}

void TurretEnemy::init()
{
    updateBounds();
    applyStats({
        .size = {50, 50},
        .moveSpeed = 0,
        .hp = 5,
        .attackRange = 150,
        .detectRange = 400,
        .kind = EnemyKind::Turret,
    });
    damageLevel = 0;
    angle = 0;
    // Loads turret-0 to turret-3; draw indexes them by damageLevel.
    for (int i = imageCount - 1; i >= 0; --i) {
        textures[i] = AEGfxTextureLoad(imagePath(i).c_str());
    }
    // Takes the hp that applyStats set, so draw's ratio starts at full health.
    maxHp = hp;
    // Attacks wherever it sees the player within reach; chases (in place) only at the very edge.
    attackRange = detectRange - 1;
}

void TurretEnemy::update(double dt, ObjectList& objects, CellParticleSystem& particles,
                         CellularMatrix& grid)
{
    if (objects.empty()) {
        return;
    }
    const AEVec2& player = objects[0]->position;
    toPlayer = {player.x - position.x, player.y - position.y};
    if (state != EnemyState::Wander) {
        // atan2 measures from the +x axis; subtracting 90 measures the angle from +y instead.
        angle = std::atan2(toPlayer.y, toPlayer.x) * radiansToDegrees - 90;
    }
    if (wasHit || hp < 1) {
        bleed(dt, particles, position, ElementType::Sand, palette::stone.first);
        wasHit = 0;
    }
    facingRight = player.x > position.x;
    keepInsideWorld();

    updateAIState(objects, grid);
    if (state == EnemyState::Wander) {
        angle -= sweepPerStep;
    }
    actOnState(dt, objects, particles, grid);
}

void TurretEnemy::chase(float dt, CellularMatrix& grid, ObjectList& objects)
{
    // Targets the player's x on the turret's own row, but moveTo is empty for a turret, so it
    // stays put.
    moveTo(dt, {objects[0]->position.x, position.y}, grid);
}

void TurretEnemy::attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                         ObjectList& objects)
{
    fireTimer += dt;
    if (fireTimer >= firePeriod - timerSlack) {
        special(objects, particles, grid, static_cast<float>(dt));
        canAttack = true;
        fireTimer = 0;
    }
}

void TurretEnemy::special(ObjectList& objects, CellParticleSystem&, CellularMatrix&, float)
{
    AEVec2 direction;
    AEVec2Normalize(&direction, &toPlayer);
    // One turret size out along the aim: a player straight to the right gives a spawn point 50
    // pixels right of the centre.
    AEVec2 spawnPos{position.x + direction.x * size.x, position.y + direction.y * size.y};
    if (!projectiles || objects.empty()) {
        return;
    }
    shotType = randomInt(0, 2);
    // Passing this as owner keeps the shot from hurting the turret itself.
    spawnProjectile(*projectiles, spawnPos, objects[0]->position, shotType, this);
}

void TurretEnemy::draw(AnimationManager&, Camera& camera)
{
    // Integer steps of 25 %: with maxHp 5, hp 5 gives 4 (clamped to 3), hp 3 gives 2 and hp 1
    // gives 0, so the highest texture is full health.
    damageLevel = hp * 100 / maxHp / 25;
    if (damageLevel < 0) {
        damageLevel = 0;
    } else if (damageLevel > imageCount - 1) {
        damageLevel = imageCount - 1;
    }
    Renderer& renderer = Renderer::instance();
    AEGfxVertexList* square = renderer.mesh(Renderer::CentredSquare);
    renderer.drawTextureInWorldRotated(square, textures[damageLevel], position.x, position.y,
                                       size.x, size.y, camera, angle);
}
