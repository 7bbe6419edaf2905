// Every way a game object loses hit points. Every hurt of the player goes through its one damage
// rule, whose invulnerability window lets no source take more than one heart per window; an enemy
// hurt by a touch of liquid, a bullet, an explosion or a spell is marked hit, so it bleeds, and
// every hurt enemy glows for a few frames.
#pragma once

#include "core/engine/AEMath.h"

class BluePlayer;
class Enemy;
class GameObject;
class WormEnemy;

// Liquids, bullets, explosions and spells: the player and enemies take it; other kinds none.
void hurtObject(GameObject& obj, int amount);
// A laser or tazer beam drains the enemy without marking it hit.
void hurtByBeam(Enemy& enemy, int amount);
// Worms are hurt segment by segment; the segment hit is kept for the worm's reaction.
void hurtWormSegment(WormEnemy& worm, int segment, int amount);
// An enemy's touch hurts the player and knocks it back; the knock comes even while the player is
// invulnerable, so it cannot stand inside an enemy.
void strikePlayer(BluePlayer& player, int amount, AEVec2 push);
