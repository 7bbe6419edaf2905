// The light the things in flight give: shots, beams, explosions and the mages' fireballs.
#pragma once

#include <vector>

#include "objects/GameObject.h"
#include "objects/Projectile.h"
#include "render/Glow.h"

std::vector<Glow> objectGlows(const ObjectList& objects, const ProjectileList& projectiles);
