// A hash of everything the game's course depends on: every cell's material and colour, the flying
// cells, and the objects and projectiles with where they are, how they move and their hit points.
// Two plays that agree on it stand in the same world.
#pragma once

#include <cstdint>

#include "objects/GameObject.h"
#include "objects/Projectile.h"

class CellularMatrix;
class CellParticleSystem;

uint64_t hashWorld(const CellularMatrix& grid, const CellParticleSystem& particles,
                   const ObjectList& objects, const ProjectileList& projectiles);

// The 64-bit hash folded to the 32 bits a checkpoint keeps.
inline uint32_t checkpointHash(uint64_t hash)
{
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}
