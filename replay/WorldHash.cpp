/*
 * Folds the grid, the flying cells, the objects and the projectiles into one FNV-1a hash. It goes
 * in a fixed order: cells row by row from y 0, then particles, objects and projectiles in list
 * order. Since the order feeds the hash, two plays only match when their lists also hold the same
 * things in the same order.
 */
#include "replay/WorldHash.h"

#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "replay/Fnv1a.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"

namespace {

// Every object adds the same shared fields, and players and enemies also add their hit points;
// other kinds add nothing more.
void addObject(Fnv1a& hash, const GameObject& object)
{
    hash.add(object.active);
    hash.add(static_cast<int>(object.kind));
    hash.add(object.position.x);
    hash.add(object.position.y);
    hash.add(object.velocity.x);
    hash.add(object.velocity.y);
    if (const auto* player = dynamic_cast<const BluePlayer*>(&object)) {
        hash.add(player->hp);
    } else if (const auto* enemy = dynamic_cast<const Enemy*>(&object)) {
        hash.add(enemy->hp);
    }
}

} // namespace

uint64_t hashWorld(const CellularMatrix& grid, const CellParticleSystem& particles,
                   const ObjectList& objects, const ProjectileList& projectiles)
{
    Fnv1a hash;
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* element = grid.getElement(x, y);
            // An empty cell hashes as ElementType::None.
            const auto type = static_cast<uint32_t>(element ? element->type : ElementType::None);
            const auto colour = static_cast<uint32_t>(grid.getColourIndex(x, y));
            // The type goes in the high 32 bits and the colour index in the low 32, making one
            // 64-bit add per cell.
            hash.add(static_cast<uint64_t>(type) << 32 | colour);
        }
    }
    for (const CellParticle* particle : particles.getParticles()) {
        hash.add(particle->x);
        hash.add(particle->y);
        hash.add(static_cast<int32_t>(particle->element->type));
    }
    for (const GameObject* object : objects) {
        addObject(hash, *object);
    }
    // Projectiles go through the same per-object fields as objects.
    for (const Projectile* projectile : projectiles) {
        addObject(hash, *projectile);
    }
    return hash.value();
}
