/*
 * Holds the behaviour shared by every enemy kind. updateAIState sets the state from line of sight
 * and circular ranges to objects[0], the player. actOnState then hands the step to the kind's
 * wander, chase or attack. Positions are in pixels and become grid cells by division by
 * cellPixels. Post-keeping enemies wander in a square around where applyStats found them until
 * watchFromPost rouses them. Hurts and deaths spray cell particles into the particle system.
 */
#include "objects/Enemy.h"

#include <cmath>
#include <cstdlib>

#include "core/Random.h"
#include "core/SoundCues.h"
#include "render/Palette.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/ElementFactory.h"

namespace {

// Open-world wander targets lie at least 200 pixels away.
constexpr float minWanderDistanceSq = 200.0f * 200.0f;
constexpr int hurtDrops = 5;
constexpr int deathBurst = 25;

// A position with no element counts as not solid.
bool solidAt(const CellularMatrix& grid, int x, int y)
{
    Element* e = grid.getElement(x, y);
    return e && e->isSolid();
}

// Only sand and the liquids fly off a hurt or dying enemy.
bool canFly(ElementType type)
{
    return type == ElementType::Sand || type == ElementType::Blood || type == ElementType::Water
           || type == ElementType::Lava;
}

} // namespace

Enemy* asEnemy(GameObject* obj)
{
    // The kind tag is checked first; the cast still yields null for a tagged object that is not an
    // Enemy.
    return obj->kind == ObjectKind::Enemy ? dynamic_cast<Enemy*>(obj) : nullptr;
}

bool Enemy::isBlockedAt(AEVec2 p, const CellularMatrix& grid) const
{
    // The box edges in fractional cells; samples start at the left and top edges, step one cell
    // and are truncated to cell indices.
    float x0 = (p.x - size.x / 2) / cellPixels;
    float x1 = (p.x + size.x / 2) / cellPixels;
    float y0 = (p.y - size.y / 2) / cellPixels;
    float y1 = (p.y + size.y / 2) / cellPixels;
    for (float cx = x0; cx <= x1; cx += 1.0f) {
        for (float cy = y0; cy <= y1; cy += 1.0f) {
            if (solidAt(grid, static_cast<int>(cx), static_cast<int>(cy))) {
                return true;
            }
        }
    }
    return false;
}

bool Enemy::touchesPlayer(const ObjectList& objects) const
{
    if (objects.empty()) {
        return false;
    }
    const Box& player = objects[0]->bounds;
    return bounds.max.x >= player.min.x && player.max.x >= bounds.min.x &&
           bounds.max.y >= player.min.y && player.max.y >= bounds.min.y;
}

void Enemy::updateAIState(ObjectList& objects, const CellularMatrix& grid)
{
    if (objects.empty()) {
        state = EnemyState::Wander;
        return;
    }
    const GameObject& player = *objects[0];
    bool sight = hasLineOfSight(position, player.position, grid);
    bool near = sight && inRange(attackRange, player);
    bool seen = sight && inRange(detectRange, player);

    // Entering Attack clears canAttack, so the enemy stays in Attack until something sets
    // canAttack true again and the player is out of attack reach.
    if (state == EnemyState::Attack) {
        if (!canAttack || near) {
            return;
        }
        state = seen ? EnemyState::Chase : EnemyState::Wander;
        return;
    }
    if (near) {
        state = EnemyState::Attack;
        canAttack = false;
    } else if (seen && canAttack) {
        state = EnemyState::Chase;
    } else {
        state = EnemyState::Wander;
    }
}

void Enemy::wander(float dt, CellularMatrix& grid)
{
    wanderTimer += dt;
    // A new threshold is drawn on every call, not once per target, so the wait ends at the first
    // call whose draw is at or below the timer.
    int retargetAfter = randomInt(1, 4);
    if (wanderTimer >= static_cast<float>(retargetAfter)) {
        wanderTimer = 0;
        wanderTarget = pickWanderTarget();
    }
    moveTo(dt, wanderTarget, grid);
}

// Walks the grid cells on the line between the two cells, both ends included, so a solid start or
// end cell blocks sight too.
bool Enemy::hasLineOfSight(AEVec2 from, AEVec2 to, const CellularMatrix& grid) const
{
    int x = static_cast<int>(from.x / cellPixels);
    int y = static_cast<int>(from.y / cellPixels);
    int x1 = static_cast<int>(to.x / cellPixels);
    int y1 = static_cast<int>(to.y / cellPixels);
    int dx = std::abs(x1 - x);
    int dy = std::abs(y1 - y);
    int sx = x < x1 ? 1 : -1;
    int sy = y < y1 ? 1 : -1;
    // From (0, 0) to (3, 1): dx 3, dy 1, err 2; the walk visits (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx - dy;
    while (true) {
        if (solidAt(grid, x, y)) {
            return false;
        }
        if (x == x1 && y == y1) {
            return true;
        }
        int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

bool Enemy::inRange(float range, const GameObject& target) const
{
    float dx = target.position.x - position.x;
    float dy = target.position.y - position.y;
    // Squared distances avoid a square root; a target exactly at range counts as in range.
    return range * range >= dx * dx + dy * dy;
}

AEVec2 Enemy::pickWanderTarget() const
{
    if (keepsToPost()) {
        // A square of side 2 * postReach around the post, not checked against walls or the world's
        // edge.
        return {post.x + randomFloat(-postReach, postReach),
                post.y + randomFloat(-postReach, postReach)};
    }
    AEVec2 target;
    float distanceSq;
    // Draws whole-pixel points anywhere in the world until one is far enough away.
    do {
        target = {static_cast<float>(randomInt(0, world::widthPx - 1)),
                  static_cast<float>(randomInt(0, world::heightPx - 1))};
        float dx = target.x - position.x;
        float dy = target.y - position.y;
        distanceSq = dx * dx + dy * dy;
    } while (distanceSq < minWanderDistanceSq);
    return target;
}

void Enemy::watchFromPost(const ObjectList& objects, const CellularMatrix& grid)
{
    if (!keepsToPost() || objects.empty()) {
        return;
    }
    const GameObject& player = *objects[0];
    bool seen = inRange(wakeRange, player) && hasLineOfSight(position, player.position, grid);
    // Once roused, keepsToPost is false, and the early return keeps roused from being set back to
    // false.
    roused = seen || hp < hpAtPost;
}

void Enemy::spawnCellParticle(CellParticleSystem& particles, AEVec2 p, AEVec2 velocity,
                              ElementType material, int colourIndex)
{
    if (!canFly(material)) {
        return;
    }
    Element* element =
        makeElement(material, static_cast<int>(p.x), static_cast<int>(p.y), colourIndex);
    particles.addParticle(element, static_cast<int>(p.x / cellPixels),
                          static_cast<int>(p.y / cellPixels), velocity);
}

void Enemy::bleed(double, CellParticleSystem& particles, AEVec2 p, ElementType material,
                  int colourIndex)
{
    AEVec2 origin = clampToWorldPixels(p);
    for (int i = 0; i < hurtDrops; ++i) {
        AEVec2 velocity{randomFloat(-10, 10), randomFloat(30, 50)};
        spawnCellParticle(particles, origin, velocity, ElementType::Blood, palette::blood);
    }
    if (hp > 0) {
        return;
    }
    // A worm bleeds from every segment as it dies; it dies with one sound.
    if (alive) {
        const bool turret = enemyKind == EnemyKind::Turret;
        postSound(turret ? SoundEffect::TurretDeath : SoundEffect::EnemyDeath, p);
    }
    alive = false;
    active = false;
    for (int i = 0; i < deathBurst; ++i) {
        AEVec2 offset{randomFloat(-size.x / 2, size.x / 2), randomFloat(-size.y / 2, size.y / 2)};
        AEVec2 point = clampToWorldPixels({p.x + offset.x, p.y + offset.y});
        // Both velocity parts are negative, so every burst cell flies toward smaller x and y.
        AEVec2 velocity{randomFloat(-10, -5), randomFloat(-10, -5)};
        spawnCellParticle(particles, point, velocity, material, colourIndex);
    }
}

void Enemy::keepInsideWorld()
{
    position.x = AEClamp(position.x, size.x / 2, worldWidth - size.x / 2);
    position.y = AEClamp(position.y, size.y / 2, worldHeight - size.y / 2);
}

void Enemy::flyTowards(double dt, AEVec2 target, const CellularMatrix& grid)
{
    AEVec2 d{target.x - position.x, target.y - position.y};
    // The facing follows the target even when the step turns out blocked.
    facingRight = d.x >= 0;
    AEVec2Normalize(&d, &d);
    float step = moveSpeed * static_cast<float>(dt);
    AEVec2 candidate{position.x + d.x * step, position.y + d.y * step};
    // A blocked step is dropped whole; the enemy does not slide along the wall.
    if (!isBlockedAt(candidate, grid)) {
        position = candidate;
    }
}

AEVec2 Enemy::clampToWorldPixels(AEVec2 p)
{
    return {AEClamp(p.x, 0, worldWidth - 1), AEClamp(p.y, 0, worldHeight - 1)};
}

void Enemy::applyStats(const EnemyStats& stats)
{
    size = stats.size;
    moveSpeed = stats.moveSpeed;
    hp = stats.hp;
    attackRange = stats.attackRange;
    detectRange = stats.detectRange;
    active = true;
    alive = true;
    facingRight = false;
    kind = ObjectKind::Enemy;
    enemyKind = stats.kind;
    // The post is taken from the current position, so the position must be set before applyStats.
    post = position;
    postReach = stats.postReach;
    wakeRange = stats.wakeRange;
    // Any later loss below this snapshot rouses a post-keeping enemy.
    hpAtPost = hp;
    roused = false;
    // Until its first wander pick the enemy stays where it is.
    wanderTarget = position;
}

void Enemy::actOnState(double dt, ObjectList& objects, CellParticleSystem& particles,
                       CellularMatrix& grid)
{
    // Wander and chase get dt as float; attack keeps it double.
    switch (state) {
    case EnemyState::Wander:
        wander(static_cast<float>(dt), grid);
        break;
    case EnemyState::Chase:
        chase(static_cast<float>(dt), grid, objects);
        break;
    case EnemyState::Attack:
        attack(dt, grid, particles, objects);
        break;
    }
}
