// Projectiles against the world: beams burn or charge the cells along their path and hurt the
// enemies they cross; bullets, rockets and explosions dig into cells and hurt what they overlap.
#pragma once

#include "objects/GameObject.h"
#include "objects/Projectile.h"

// The projectile half of the contact pass, every active projectile in list order.
void resolveProjectileContacts(ObjectList& objects, ProjectileList& projectiles,
                               CellularMatrix& grid);
