// Projectiles against the world: beams burn or charge the cells along their path and hurt the
// enemies they cross; bullets, rockets and explosions dig into cells and hurt what they overlap.
#pragma once

#include "objects/GameObject.h"
#include "objects/Projectile.h"

class WormEnemy;

// Destroys (or, without destroy, charges water and blood in) the cells within radius cells of the
// world point; bedrock is spared. Shots, beams and fireballs dig their craters with it.
void impactCells(CellularMatrix& grid, float x, float y, float radius, bool destroy);
// A worm is hurt segment by segment; the segment hit is kept for the worm's reaction.
void hurtWormSegment(WormEnemy& worm, int segment, int amount);

// The projectile half of the contact pass, every active projectile in list order.
void resolveProjectileContacts(ObjectList& objects, ProjectileList& projectiles,
                               CellularMatrix& grid);
