// Every way a game object loses hit points, and how many each costs. Every hurt of the player goes
// through its one damage rule, whose invulnerability window lets no source take more than one heart
// per window; an enemy hurt by a touch of liquid, a bullet, an explosion or a spell is marked hit,
// so it bleeds, and every hurt enemy glows for a few frames.
#pragma once

#include <vector>

#include "objects/GameObject.h"
#include "objects/Projectile.h"

class Enemy;

namespace damage {

constexpr int bullet = 1;
// A rocket that strikes a target explodes; the explosion costs this to everything it overlaps. A
// rocket striking a worm's segment costs it at once.
constexpr int rocket = 3;
constexpr int laserBeam = 1;
constexpr int tazerBeam = 2;
// Either beam stops at the first worm segment it crosses.
constexpr int beamOnWorm = 1;
// An enemy's touch on the player.
constexpr int touch = 1;
// A mage's fireball on what it strikes.
constexpr int fireball = 1;
// A grown black hole, every step, on whatever stands in it.
constexpr int blackHole = 1;
// Standing in lava or charged water, once per step however many such cells are covered.
constexpr int liquid = 1;
// A flying lava cell stopped by an enemy's box.
constexpr int lavaDrop = 1;

} // namespace damage

// Liquids, bullets, explosions and spells: the player and enemies take it; other kinds none.
void hurtObject(GameObject& obj, int amount);
// A laser or tazer beam drains the enemy without marking it hit.
void hurtByBeam(Enemy& enemy, int amount);
// An enemy's touch hurts the player (objects[0]) and knocks it back, away from the striker; the
// knock comes even while the player is invulnerable, so it cannot stand inside an enemy.
void strikePlayer(const Enemy& striker, ObjectList& objects);
// A flying lava cell stopped by an enemy's box burns it, in the air as on the ground. Runs while
// the objects are stamped into the grid, the cells their flights run into.
void burnEnemiesStruckByLava(std::vector<GameObject*>& objects,
                             const CellParticleSystem& particles);
// Objects throw the liquid cells they cover out as particles; lava and charged water hurt them.
void displaceLiquids(std::vector<GameObject*>& objects, ProjectileList& projectiles,
                     CellParticleSystem& particles, CellularMatrix& grid);
