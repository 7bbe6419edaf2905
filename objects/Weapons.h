// The five pistols: ammunition, cooldowns and reloads held for the whole run, and firing as the
// player's actions ask.
#pragma once

#include <string_view>

#include "objects/GameObject.h"
#include "objects/PlayerActions.h"
#include "objects/Projectile.h"

struct Loadout {
    int left = 0;
    int right = -1; // -1: nothing on that button
};

enum WeaponIndex { NormalPistol = 0, RocketPistol = 1, LaserPistol = 2, LavaPistol = 3, TazerPistol = 4 };

struct WeaponState {
    int ammo;
    float cooldown;
    bool reloading;
    float reloadTimer;
    // Seconds left of the sign that a click fired nothing (the pistol was empty, reloading or
    // cooling down).
    float dryClick = 0;
};

constexpr float dryClickShown = 0.35f;

// What a shot needs, gathered once per weapon step: the player (objects[0]) fires from its centre
// toward the cursor.
struct FiringContext {
    ProjectileList& projectiles;
    ObjectList& objects;
    CellParticleSystem& particles;
    CellularMatrix& grid;
    AEVec2 playerPos;
    AEVec2 dir;       // unit vector toward the cursor
    AEVec2 scaledDir; // dir at shot speed (300 pixels per second)
};

// The live record of a weapon (0..4).
WeaponState& weaponState(int weapon);
int magazineSize(int weapon);
// Whether R refills the pistol at any time; the others reload only once empty.
bool reloadsByKey(int weapon);
// The pistol's picture in Assets; null for an unknown weapon.
const char* pistolPicture(int weapon);
// The pistol's short name ("normal", "rocket", "laser", "lava", "tazer"); "none" for no pistol.
const char* weaponName(int weapon);
// The pistol of that short name, or -1 when no pistol has it.
int weaponByName(std::string_view name);
// How far a running reload has come, 0 to 1; 0 when none runs.
float reloadProgress(int weapon);
// Full magazines, no reload running, a moment of cooling down: how every level starts.
void resetWeapons();

void startReload(int weapon);
void updateState(int weapon, float dt);
// Fires when the pistol has ammunition, has cooled down and is not reloading; an empty pistol
// starts its reload instead. A click that fires nothing is marked for the weapon display.
void tryFire(int weapon, const FiringContext& context);

// One step of the pistols: their timers, then the player's reload and shots toward actions.aim.
void updateWeapons(double stepSeconds, const PlayerActions& actions, ObjectList& objects,
                   ProjectileList& projectiles, CellParticleSystem& particles, CellularMatrix& grid,
                   Loadout loadout);
// A projectile from `from` toward `to` at 300 pixels per second.
void spawnProjectile(ProjectileList& projectiles, AEVec2 from, AEVec2 to, int type,
                     GameObject* owner);
