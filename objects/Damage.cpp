/*
 * Applies hit point losses from every source. hurtObject picks the rule by the object's dynamic
 * type: the player goes through its own takeDamage, and an enemy loses hit points directly, is
 * marked hit, glows and sounds. hurtByBeam is the enemy branch without the hit mark. strikePlayer
 * and the two world scans (lava stops, covered liquids) find their targets and then route through
 * these two rules.
 */
#include "objects/Damage.h"

#include "core/SoundCues.h"
#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "objects/Physics.h"
#include "world/CellParticleSystem.h"
#include "world/WorldSize.h"

namespace {

// A touch knocks the player back a short hop, out of the enemy's reach: one touch costs one heart.
constexpr AEVec2 touchPush{220, 180};

} // namespace

// An object that is neither a BluePlayer nor an Enemy matches neither cast and loses nothing.
void hurtObject(GameObject& obj, int amount)
{
    if (auto* player = dynamic_cast<BluePlayer*>(&obj)) {
        player->takeDamage(amount);
    } else if (auto* enemy = dynamic_cast<Enemy*>(&obj)) {
        // Enemy hp is not clamped and can go below 0; bleed treats anything not above 0 as death.
        enemy->hp -= amount;
        // Only this path sets wasHit; hurtByBeam leaves it as it was.
        enemy->wasHit = 1;
        enemy->flashFrames = Enemy::hitFlashFrames;
        postSound(SoundEffect::EnemyHurt, enemy->position);
    }
}

void hurtByBeam(Enemy& enemy, int amount)
{
    enemy.hp -= amount;
    enemy.flashFrames = Enemy::hitFlashFrames;
    postSound(SoundEffect::EnemyHurt, enemy.position);
}

void strikePlayer(const Enemy& striker, ObjectList& objects)
{
    // The player is looked for only at objects[0]; an empty list or another kind there means the
    // touch does nothing.
    BluePlayer* player = objects.empty() ? nullptr : dynamic_cast<BluePlayer*>(objects[0]);
    if (!player) {
        return;
    }
    // A player at or right of the striker is pushed right (x = +220), otherwise left (x = -220);
    // the upward part is always 180.
    const float away = player->position.x >= striker.position.x ? 1.0f : -1.0f;
    player->takeDamage(damage::touch);
    player->knockBack({away * touchPush.x, touchPush.y});
}

void burnEnemiesStruckByLava(std::vector<GameObject*>& objects,
                             const CellParticleSystem& particles)
{
    const float cellSize = world::cellSize;
    for (const ParticleStop& stop : particles.getStops()) {
        if (stop.type != ElementType::Lava) {
            continue;
        }
        // The stamp covers every cell the box reaches into: a cell's centre lies at most half a
        // cell outside the box.
        const float half = cellSize / 2;
        // The stop's cell indices become the cell's centre in pixels, e.g. cell (3, 5) gives (3.5,
        // 5.5) cells' worth of pixels.
        const AEVec2 centre{static_cast<float>(stop.x) * cellSize + half,
                            static_cast<float>(stop.y) * cellSize + half};
        for (GameObject* obj : objects) {
            const Box& box = obj->bounds;
            // The object's box is grown by half a cell on every side and then tested against the
            // centre.
            const Box reach{{box.max.x + half, box.max.y + half},
                            {box.min.x - half, box.min.y - half}};
            if (obj->active && obj->kind == ObjectKind::Enemy && contains(reach, centre)) {
                hurtObject(*obj, damage::lavaDrop);
                // Each lava stop burns at most one enemy, the first match in list order.
                break;
            }
        }
    }
}

void displaceLiquids(std::vector<GameObject*>& objects, ProjectileList&,
                     CellParticleSystem& particles, CellularMatrix& grid)
{
    for (GameObject* obj : objects) {
        // Inactive objects neither displace liquid nor take its damage.
        if (obj->active && throwOutLiquids(*obj, particles, grid)) {
            hurtObject(*obj, damage::liquid);
        }
    }
}
