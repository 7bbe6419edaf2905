/*
 * Keeps the ammunition, cooldown and reload state of the five pistols in one array that lives for
 * the whole run, restored to startStates by resetWeapons. updateWeapons drives one step: the
 * reload key starts reloads, every pistol's timers tick, and then the left and right buttons call
 * tryFire with a FiringContext aimed from objects[0] at the cursor. tryFire checks ammo, cooldown
 * and reload before fire adds a projectile or sprays lava; a refused click shows a dry-click sign
 * and starts the reload of an empty pistol. spawnProjectile gives other shooters, such as turrets,
 * the same shot speed.
 */
#include "objects/Weapons.h"

#include <algorithm>

#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"
#include "objects/BluePlayer.h"
#include "objects/GameObjectManager.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"

namespace {

constexpr int weaponCount = 5;
// Pixels per second for every projectile made here or through spawnProjectile.
constexpr float shotSpeed = 300.0f;
constexpr float rocketRecoil = 500.0f;

struct WeaponSpec {
    int maxAmmo;
    float shotCooldown;
    float reloadTime;
    bool reloadedByKey;
};

// Indexed by WeaponIndex. The lava pistol's zero cooldown lets it fire on every click until empty;
// only the tazer is not refilled by the reload key.
constexpr WeaponSpec specs[weaponCount] = {
    {10, 0.5f, 0.5f, true}, // normal
    {5, 2.0f, 2.0f, true},   // rocket
    {5, 1.5f, 1.5f, true},   // laser
    {10, 0.0f, 3.0f, true},  // lava
    {3, 1.0f, 1.0f, false},  // tazer
};

// Every level starts with full magazines; most pistols are still cooling down for a moment, so
// the click that started the level fires nothing.
constexpr WeaponState startStates[weaponCount] = {
    {10, 1.0f, false, 0.0f}, {5, 2.0f, false, 0.0f}, {5, 3.0f, false, 0.0f},
    {10, 0.0f, false, 0.0f}, {3, 0.0f, false, 0.0f},
};

// At namespace scope, so ammo and timers carry over between levels until resetWeapons.
WeaponState states[weaponCount] = {
    startStates[0], startStates[1], startStates[2], startStates[3], startStates[4],
};

bool validWeapon(int weapon)
{
    return weapon >= 0 && weapon < weaponCount;
}

void addShot(ProjectileType type, const FiringContext& context)
{
    // The player, objects[0], is the owner, so hitTargets never lets these shots hit it.
    addProjectile(context.projectiles, new Projectile(context.playerPos, context.scaledDir,
                                                      static_cast<int>(type), context.objects[0]));
}

// The rocket kicks the player away from where it aims.
void recoil(const FiringContext& context)
{
    if (auto* player = dynamic_cast<BluePlayer*>(context.objects[0])) {
        // Opposite the aim: aiming right, dir (1,0), takes 500 off velocity.x; the player is then
        // marked not grounded.
        player->velocity.x -= context.dir.x * rocketRecoil;
        player->velocity.y -= context.dir.y * rocketRecoil;
        player->grounded = false;
    }
}

void fire(int weapon, const FiringContext& context)
{
    switch (weapon) {
    case NormalPistol:
        addShot(ProjectileType::Bullet, context);
        break;
    case RocketPistol:
        addShot(ProjectileType::Rocket, context);
        recoil(context);
        break;
    case LaserPistol:
        addShot(ProjectileType::Laser, context);
        break;
    case LavaPistol:
        // Lava makes no projectile; particles are sprayed along the shot velocity.
        context.particles.sprayLava(context.grid, context.playerPos, context.scaledDir);
        break;
    default:
        // The tazer and any other index end up here.
        addShot(ProjectileType::Tazer, context);
        break;
    }
}

constexpr SoundEffect shotSounds[weaponCount] = {
    SoundEffect::NormalShot, SoundEffect::RocketShot, SoundEffect::LaserShot,
    SoundEffect::LavaShot, SoundEffect::TazerShot,
};

constexpr const char* weaponNames[weaponCount] = {"normal", "rocket", "laser", "lava", "tazer"};

} // namespace

WeaponState& weaponState(int weapon)
{
    // An invalid index falls back to the normal pistol's record.
    return states[validWeapon(weapon) ? weapon : 0];
}

void resetWeapons()
{
    for (int i = 0; i < weaponCount; ++i) {
        states[i] = startStates[i];
    }
}

const char* weaponName(int weapon)
{
    return validWeapon(weapon) ? weaponNames[weapon] : "none";
}

int weaponByName(std::string_view name)
{
    const auto* found = std::find(std::begin(weaponNames), std::end(weaponNames), name);
    // The pointer difference is the index: "laser" gives 2, and any other name, "none" included,
    // gives -1.
    return found == std::end(weaponNames) ? -1 : static_cast<int>(found - std::begin(weaponNames));
}

const char* pistolPicture(int weapon)
{
    static constexpr const char* pictures[weaponCount] = {
        "Assets\\Pistols\\norm_pistol.png", "Assets\\Pistols\\rock_pistol.png",
        "Assets\\Pistols\\laser_pistol.png", "Assets\\Pistols\\lava_pistol.png",
        "Assets\\Pistols\\tazer_pistol.png",
    };
    return validWeapon(weapon) ? pictures[weapon] : nullptr;
}

int magazineSize(int weapon)
{
    return validWeapon(weapon) ? specs[weapon].maxAmmo : 0;
}

bool reloadsByKey(int weapon)
{
    return validWeapon(weapon) && specs[weapon].reloadedByKey;
}

float reloadProgress(int weapon)
{
    if (!validWeapon(weapon) || !states[weapon].reloading || specs[weapon].reloadTime <= 0) {
        return 0;
    }
    // Example: a 2-second reload with 0.5 seconds left reports 0.75.
    return std::clamp(1.0f - states[weapon].reloadTimer / specs[weapon].reloadTime, 0.0f, 1.0f);
}

void startReload(int weapon)
{
    if (!validWeapon(weapon)) {
        return;
    }
    WeaponState& state = states[weapon];
    // A running reload is left alone, so pressing reload again neither restarts its timer nor
    // replays the sound.
    if (!state.reloading) {
        postSound(SoundEffect::Reload);
        state.reloading = true;
        state.reloadTimer = specs[weapon].reloadTime;
    }
}

void updateState(int weapon, float dt)
{
    if (!validWeapon(weapon)) {
        return;
    }
    WeaponState& state = states[weapon];
    if (state.cooldown > 0) {
        state.cooldown -= dt;
        if (state.cooldown < 0) {
            // Clamped to exactly 0 because tryFire fires only when cooldown == 0.
            state.cooldown = 0;
        }
    }
    state.dryClick = std::max(0.0f, state.dryClick - dt);
    if (state.reloading) {
        state.reloadTimer -= dt;
        if (state.reloadTimer <= 0) {
            // Ammo is refilled only when the reload timer runs out, not when the reload starts.
            state.ammo = specs[weapon].maxAmmo;
            state.reloading = false;
        }
    }
}

// An empty pistol reloads on the first click after it ran dry, not by itself.
void tryFire(int weapon, const FiringContext& context)
{
    if (!validWeapon(weapon)) {
        return;
    }
    WeaponState& state = states[weapon];
    // Example: at level start the laser has 5 rounds but a cooldown of 3, so its clicks in the
    // first 3 seconds only dry-click.
    if (state.ammo > 0 && state.cooldown == 0 && !state.reloading) {
        fire(weapon, context);
        postSound(shotSounds[weapon], context.playerPos);
        state.ammo -= 1;
        state.cooldown = specs[weapon].shotCooldown;
        // The last pistol that actually fired is recorded on the player.
        if (auto* player = dynamic_cast<BluePlayer*>(context.objects[0])) {
            player->heldWeapon = weapon;
        }
        return;
    }
    state.dryClick = dryClickShown;
    postSound(SoundEffect::DryClick);
    // This is the only way the tazer, which the reload key skips, gets its ammo back.
    if (state.ammo <= 0 && !state.reloading) {
        startReload(weapon);
    }
}

void updateWeapons(double stepSeconds, const PlayerActions& actions, ObjectList& objects,
                   ProjectileList& projectiles, CellParticleSystem& particles, CellularMatrix& grid,
                   Loadout loadout)
{
    const float dt = static_cast<float>(stepSeconds);
    if (actions.reload) {
        for (int weapon = 0; weapon < weaponCount; ++weapon) {
            if (reloadsByKey(weapon)) {
                startReload(weapon);
            }
        }
    }
    // Timers tick before firing, so a reload or cooldown that ends this step lets a click fire in
    // the same step.
    for (int weapon = 0; weapon < weaponCount; ++weapon) {
        updateState(weapon, dt);
    }
    // Firing reads objects[0], so an empty list stops here, after the timers.
    if (objects.empty()) {
        return;
    }

    const AEVec2 aimPos = actions.aim;
    AEVec2 playerPos = objects[0]->position;
    if (auto* player = dynamic_cast<BluePlayer*>(objects[0])) {
        player->aim = aimPos;
    }
    AEVec2 toAim{aimPos.x - playerPos.x, aimPos.y - playerPos.y};
    AEVec2 dir;
    AEVec2Normalize(&dir, &toAim);
    FiringContext context{projectiles, objects, particles, grid, playerPos, dir,
                          {dir.x * shotSpeed, dir.y * shotSpeed}};

    // Left is tried before right with the same aim; if both buttons hold the same pistol, the
    // second try sees the cooldown the first set, except for the lava pistol, whose cooldown is 0.
    if (actions.fireLeft && loadout.left != -1) {
        tryFire(loadout.left, context);
    }
    if (actions.fireRight && loadout.right != -1) {
        tryFire(loadout.right, context);
    }
}

void spawnProjectile(ProjectileList& projectiles, AEVec2 from, AEVec2 to, int type,
                     GameObject* owner)
{
    AEVec2 toTarget{to.x - from.x, to.y - from.y};
    AEVec2 dir;
    AEVec2Normalize(&dir, &toTarget);
    // The shot moves at shotSpeed along the direction from `from` to `to`.
    addProjectile(projectiles,
                  new Projectile(from, {dir.x * shotSpeed, dir.y * shotSpeed}, type, owner));
}
