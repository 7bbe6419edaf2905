/*
 * Turns each active projectile, and each active mage casting a fireball, into a Glow. Projectile
 * glows come first in the list, and all other objects give no light.
 */
#include "scenes/ObjectGlows.h"

#include "objects/MageEnemy.h"

namespace {

Glow projectileGlow(const Projectile& shot)
{
    switch (shot.type) {
    case ProjectileType::Bullet: return {shot.position, 36, 0.9f, 0.7f, 0.35f};
    case ProjectileType::Rocket: return {shot.position, 70, 1.0f, 0.5f, 0.15f};
    case ProjectileType::Laser: return {shot.position, 40, 1.0f, 0.2f, 0.2f};
    case ProjectileType::Tazer: return {shot.position, 50, 0.35f, 0.75f, 1.0f};
    // Any other projectile type glows in proportion to its size: radius 10 gives a reach of 25.
    default: return {shot.position, shot.radius * 2.5f, 1.4f, 0.75f, 0.3f};
    }
}

} // namespace

std::vector<Glow> objectGlows(const ObjectList& objects, const ProjectileList& projectiles)
{
    std::vector<Glow> glows;
    for (const Projectile* shot : projectiles) {
        if (shot->active) {
            glows.push_back(projectileGlow(*shot));
        }
    }
    for (const GameObject* object : objects) {
        const auto* mage = dynamic_cast<const MageEnemy*>(object);
        // dynamic_cast yields null for objects that are not mages, and those are skipped.
        if (mage && mage->active && mage->spell == MageSpell::Fireball) {
            glows.push_back({mage->spellPosition, 110, 1.2f, 0.5f, 0.12f});
        }
    }
    return glows;
}
