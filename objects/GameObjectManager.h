// The free operations over a level's two object lists: adding with slot reuse, the update, contact
// and draw passes, and level completion.
#pragma once

#include <vector>

#include "objects/GameObject.h"
#include "objects/Projectile.h"

// Puts obj into the first inactive slot (deleting the old object) or appends it.
void addObject(ObjectList& objects, GameObject* obj);
void addProjectile(ProjectileList& projectiles, Projectile* p);
void deleteObject(GameObject* obj);
void deleteAllObjects(ObjectList& objects);
void deleteAllProjectiles(ProjectileList& projectiles);

void updateObjects(double dt, ObjectList& objects, ProjectileList& projectiles,
                   CellParticleSystem& particles, CellularMatrix& grid);
// Doors against the player, then projectiles against cells and targets.
void resolveContacts(ObjectList& objects, ProjectileList& projectiles, CellularMatrix& grid);
// One step of every active enemy's and door's animations, and of the glow that shows a hit.
void animateObjects(ObjectList& objects, const AnimationManager& animations);
// Enemies and doors, then projectiles, then the player on top.
void drawObjects(ObjectList& objects, ProjectileList& projectiles, AnimationManager& animations,
                 Camera& camera);
bool isLevelComplete(const ObjectList& objects);
