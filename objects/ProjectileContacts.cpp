/*
 * Resolves each active projectile against the cell grid and the object list once per contact pass.
 * A beam is handled in one go: resolveBeam walks 101 points from its position to beamEnd, changing
 * the cells around each point and hurting enemies, then marks the beam processed so later passes
 * skip it. Bullets, rockets and explosions go through resolveShot on every pass until they touch
 * cells or a target, which deactivates them. A rocket's first contact only turns it into an
 * explosion, which hurts and digs on a later pass.
 */
#include "objects/ProjectileContacts.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "core/SoundCues.h"
#include "objects/Damage.h"
#include "objects/Physics.h"
#include "objects/WormEnemy.h"
#include "world/Blood.h"
#include "world/CellularMatrix.h"
#include "world/Water.h"
#include "world/WorldSize.h"

namespace {

// 100 intervals, so a beam is sampled at 101 evenly spaced points, both ends included.
constexpr int beamSamples = 100;
constexpr float beamRadius = 1.0f;
// Radii are in cells, as impactCells measures them: radius 2 reaches the 13 cells whose offsets
// satisfy i*i + j*j <= 4.
constexpr float bulletCraterRadius = 2.0f;
constexpr float explosionCraterRadius = 10.0f;
// Replaces a rocket's size when it explodes.
constexpr AEVec2 explosionSize{120, 120};

// Worms are hit segment by segment instead of by their head's box.
WormEnemy* asWorm(GameObject* obj)
{
    // Null for anything that is not an enemy or is another kind of enemy; the static_cast relies
    // on enemyKind matching the object's real type.
    Enemy* enemy = asEnemy(obj);
    return enemy && enemy->enemyKind == EnemyKind::Worm ? static_cast<WormEnemy*>(enemy) : nullptr;
}

// Index of the first segment (head first) whose box overlaps box; -1 for none.
int firstSegmentHit(const WormEnemy& worm, const Box& box)
{
    for (size_t i = 0; i < worm.segmentBoxes.size(); ++i) {
        if (overlaps(worm.segmentBoxes[i], box)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The bounding box of two points, max corner first and min corner second, the same order WormEnemy
// uses for its segment boxes.
Box spanBox(AEVec2 a, AEVec2 b)
{
    return {{std::max(a.x, b.x), std::max(a.y, b.y)}, {std::min(a.x, b.x), std::min(a.y, b.y)}};
}

// One sample point of a beam: burn (laser) or charge (tazer) the cells around it, then test the
// targets. Every sample tests a worm against the whole beam box; other enemies are hurt once per
// beam.
void sampleBeam(Projectile& beam, AEVec2 point, ObjectList& objects,
                std::vector<GameObject*>& damaged, CellularMatrix& grid)
{
    bool laser = beam.type == ProjectileType::Laser;
    impactCells(grid, point.x, point.y, beamRadius, laser);
    for (GameObject* obj : objects) {
        if (WormEnemy* worm = asWorm(obj)) {
            // A dead worm's segment boxes linger; they must not swallow beams.
            int segment = worm->active ? firstSegmentHit(*worm, beam.bounds) : -1;
            if (segment >= 0) {
                // Hitting a live worm deactivates the beam.
                beam.active = false;
                hurtWormSegment(*worm, segment, damage::beamOnWorm);
            }
            continue;
        }
        Enemy* enemy = obj->active ? asEnemy(obj) : nullptr;
        // damaged holds every enemy this beam has already hurt, so an enemy whose box contains
        // several sample points takes the damage once.
        bool fresh = std::find(damaged.begin(), damaged.end(), obj) == damaged.end();
        if (enemy && fresh && contains(enemy->bounds, point)) {
            std::cout << "Laser collision with enemy\n";
            hurtByBeam(*enemy, laser ? damage::laserBeam : damage::tazerBeam);
            damaged.push_back(enemy);
        }
    }
}

void resolveBeam(Projectile& beam, ObjectList& objects, CellularMatrix& grid)
{
    AEVec2 start = beam.position;
    AEVec2 end = beam.beamEnd();
    // The box must span the whole beam before sampling, because the worm test in sampleBeam uses
    // the box rather than the sample point.
    beam.bounds = spanBox(start, end);
    std::vector<GameObject*> damaged;
    for (int k = 0; k <= beamSamples; ++k) {
        float t = static_cast<float>(k) / beamSamples;
        // Example: start (0,0) and end (200,50) give, at k = 10, t = 0.1 and the point (20,5).
        AEVec2 point{start.x + t * (end.x - start.x), start.y + t * (end.y - start.y)};
        sampleBeam(beam, point, objects, damaged, grid);
    }
    // Set after all samples so resolveProjectileContacts never resolves this beam again, even
    // while it stays active.
    beam.processed = true;
}

// The box grows at the next bounds refresh; until then the explosion works with the old box.
void explode(Projectile& rocket)
{
    postSound(SoundEffect::Explosion, rocket.position);
    // From now on hitTargets and resolveShot treat it as an explosion; it stays active, so a later
    // pass deals the splash and the crater.
    rocket.type = ProjectileType::Explosion;
    rocket.size = explosionSize;
}

int shotDamage(const Projectile& shot)
{
    // Anything but a bullet deals rocket damage, explosions included.
    return shot.type == ProjectileType::Bullet ? damage::bullet : damage::rocket;
}

// Bullets hurt the first target they overlap; a rocket turns into an explosion on its first
// contact; an explosion hurts every target it overlaps. Nobody is hit by their own shot.
bool hitTargets(Projectile& shot, ObjectList& objects)
{
    bool hit = false;
    for (GameObject* obj : objects) {
        bool target = obj->kind == ObjectKind::Player || obj->kind == ObjectKind::Enemy;
        // Skipping the owner keeps the player's pistol shots and a turret's shots off their own
        // shooter.
        if (!obj->active || obj == shot.owner || !target) {
            continue;
        }
        if (WormEnemy* worm = asWorm(obj)) {
            // A worm segment under the shot ends the pass for any shot type, with shotDamage; the
            // remaining objects are not tested.
            int segment = firstSegmentHit(*worm, shot.bounds);
            if (segment >= 0) {
                hurtWormSegment(*worm, segment, shotDamage(shot));
                return true;
            }
            continue;
        }
        if (!overlaps(obj->bounds, shot.bounds)) {
            continue;
        }
        if (shot.type == ProjectileType::Bullet) {
            std::cout << "Bullet hit enemy\n";
            hurtObject(*obj, damage::bullet);
            return true;
        }
        if (shot.type == ProjectileType::Rocket) {
            // The object that set it off is not hurt now, but since the type is now Explosion,
            // later overlapping objects in this same loop take splash damage.
            explode(shot);
            continue;
        }
        std::cout << "Rocket splash damage on enemy\n";
        hurtObject(*obj, damage::rocket);
        // An explosion keeps looping, so every overlapping target is hurt, and it reports a hit if
        // any was.
        hit = true;
    }
    return hit;
}

void resolveShot(Projectile& shot, ObjectList& objects, CellularMatrix& grid,
                 std::vector<uint8_t>& collisionMatrix)
{
    bool hitCells = touchesCells(shot.bounds, grid, collisionMatrix);
    if (hitCells) {
        if (shot.type == ProjectileType::Rocket) {
            // Returns before the target test and without deactivating, so the explosion is
            // resolved on a later pass.
            explode(shot);
            return;
        }
        float crater =
            shot.type == ProjectileType::Bullet ? bulletCraterRadius : explosionCraterRadius;
        // Bullets dig a radius-2 crater and explosions a radius-10 one; both destroy cells.
        impactCells(grid, shot.position.x, shot.position.y, crater, true);
        if (shot.type == ProjectileType::Bullet) {
            postSound(SoundEffect::BulletHit, shot.position);
        }
    }
    bool hit = hitTargets(shot, objects);
    // A rocket that only exploded on a target gets hit false here and stays active as an
    // explosion.
    if (hitCells || hit) {
        shot.processed = true;
        shot.active = false;
    }
}

} // namespace

void impactCells(CellularMatrix& grid, float x, float y, float radius, bool destroy)
{
    // Truncation maps world coordinates to cell indices: x = 2.5 * cellSize falls in column 2.
    int centreX = static_cast<int>(x / world::cellSize);
    int centreY = static_cast<int>(y / world::cellSize);
    int reach = static_cast<int>(radius);
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            // Keeps a disc: for radius 1 the reach is 1, and only the centre and its four direct
            // neighbours pass, since a diagonal gives 2 > 1.
            if (static_cast<float>(j * j + i * i) > radius * radius) {
                continue;
            }
            int cx = centreX + j;
            int cy = centreY + i;
            Element* cell = grid.getElement(cx, cy);
            if (!cell || cell->type == ElementType::Bedrock) {
                continue;
            }
            if (destroy) {
                // The element is freed here, and its slot is emptied after.
                delete cell;
                grid.placeElement(cx, cy, nullptr);
            } else if (cell->type == ElementType::Water) {
                static_cast<Water*>(cell)->charge();
                grid.wake(cx, cy);
            } else if (cell->type == ElementType::Blood) {
                static_cast<Blood*>(cell)->charge();
                grid.wake(cx, cy);
            }
        }
    }
}

void hurtWormSegment(WormEnemy& worm, int segment, int amount)
{
    // Set before hurtObject so the worm's next update bleeds from this segment.
    worm.hitSegment = segment;
    hurtObject(worm, amount);
}

void resolveProjectileContacts(ObjectList& objects, ProjectileList& projectiles,
                               CellularMatrix& grid)
{
    // Starts empty and is shared by every shot of this pass.
    std::vector<uint8_t> collisionMatrix;
    for (Projectile* p : projectiles) {
        if (!p->active) {
            continue;
        }
        if (p->isBeam()) {
            // Later passes skip a processed beam while it remains active.
            if (!p->processed) {
                resolveBeam(*p, objects, grid);
            }
        } else {
            resolveShot(*p, objects, grid, collisionMatrix);
        }
    }
}
