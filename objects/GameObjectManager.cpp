/*
 * Keeps a level's objects and projectiles in two lists of owned raw pointers and runs the per-step
 * passes over them. Door contacts and drawing take index 0 of the object list to be the player.
 * updateObjects refreshes every active box before any update, resolveContacts settles doors and
 * projectile hits, animateObjects advances frame counters and hit flashes once per step, and
 * drawObjects paints the result. An inactive object stays in its slot until an add reuses that
 * slot, and that add deletes it.
 */
#include "objects/GameObjectManager.h"

#include "objects/BluePlayer.h"
#include "objects/Door.h"
#include "objects/Enemy.h"
#include "objects/Physics.h"
#include "objects/ProjectileContacts.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"

namespace {

// Slot reuse shared by both lists: the first inactive (or empty) slot takes the newcomer.
template <typename T>
void putInFreeSlot(std::vector<T*>& list, T* newcomer)
{
    // The slot is taken by reference so it can be overwritten in place. Example: with [player,
    // inactive enemy, door], the enemy is deleted and the newcomer goes to index 1; with no free
    // slot the list grows.
    for (T*& slot : list) {
        if (!slot || !slot->active) {
            deleteObject(slot);
            slot = newcomer;
            return;
        }
    }
    list.push_back(newcomer);
}

// Doors are the objects of kind Door; the cast guards against anything else wearing that kind.
Door* activeDoor(GameObject* obj)
{
    return obj->active && obj->kind == ObjectKind::Door ? dynamic_cast<Door*>(obj) : nullptr;
}

void openFirstExitDoor(ObjectList& objects)
{
    for (GameObject* obj : objects) {
        Door* door = activeDoor(obj);
        if (door && door->isExit()) {
            door->openDoor();
            return;
        }
    }
}

void pushPlayerOutOfDoor(GameObject& player, const GameObject& door)
{
    // Sets the player flush against the side of the door it came from. Example: door at x 100 and
    // width 40, player of width 20 at x 95: reach is 30 and the door lies to the right, so the
    // player goes to x 70.
    float reach = door.size.x / 2 + player.size.x / 2;
    player.position.x = door.position.x > player.position.x ? door.position.x - reach
                                                            : door.position.x + reach;
}

void resolveDoorContacts(ObjectList& objects)
{
    if (objects.empty()) {
        return;
    }
    // The loop starts at 1, so only the player is tested against doors.
    GameObject& player = *objects[0];
    for (size_t i = 1; i < objects.size(); ++i) {
        Door* door = activeDoor(objects[i]);
        if (!door || !overlaps(door->bounds, player.bounds)) {
            continue;
        }
        // An open exit door is entered on contact. A closed exit or any other door acts as a wall
        // on the x axis only.
        if (door->isExit() && door->isOpen()) {
            door->enter();
        } else {
            pushPlayerOutOfDoor(player, *door);
        }
    }
}

void drawEnemy(Enemy& enemy, AnimationManager& animations, Camera& camera)
{
    Renderer& renderer = Renderer::instance();
    // The flash is switched on for this enemy alone and off again, so it never carries into later
    // draws.
    renderer.setHitFlash(enemy.flashFrames > 0);
    enemy.draw(animations, camera);
    renderer.setHitFlash(false);
}

bool isAnimated(const GameObject& object)
{
    // The player and projectiles are left out here because drawObjects paints them in their own
    // passes.
    return object.active && (object.kind == ObjectKind::Enemy || object.kind == ObjectKind::Door);
}

} // namespace

void addObject(ObjectList& objects, GameObject* obj)
{
    putInFreeSlot(objects, obj);
}

void addProjectile(ProjectileList& projectiles, Projectile* p)
{
    putInFreeSlot(projectiles, p);
}

void deleteObject(GameObject* obj)
{
    delete obj;
}

void deleteAllObjects(ObjectList& objects)
{
    for (GameObject* obj : objects) {
        deleteObject(obj);
    }
}

void deleteAllProjectiles(ProjectileList& projectiles)
{
    for (Projectile* p : projectiles) {
        delete p;
    }
}

void updateObjects(double dt, ObjectList& objects, ProjectileList& projectiles,
                   CellParticleSystem& particles, CellularMatrix& grid)
{
    for (GameObject* obj : objects) {
        if (obj->active) {
            // Boxes are refreshed before any update, so contacts tested during updates see where
            // everything stands this step.
            obj->updateBounds();
        }
    }
    for (Projectile* p : projectiles) {
        if (p->active) {
            p->updateBounds();
        }
    }

    int enemiesUpdated = 0;
    // Indexed: an update may append to the list (a turret adds to projectiles, not objects, but the
    // index keeps the loop safe either way).
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject* obj = objects[i];
        // Only players, enemies and doors run their own update here. UI elements, test boxes and
        // other kinds are not updated.
        bool updatable = obj->kind == ObjectKind::Player || obj->kind == ObjectKind::Enemy ||
                         obj->kind == ObjectKind::Door;
        if (!obj->active || !updatable) {
            continue;
        }
        obj->update(dt, objects, particles, grid);
        if (obj->kind == ObjectKind::Enemy) {
            ++enemiesUpdated;
        }
    }

    for (size_t i = 0; i < projectiles.size(); ++i) {
        if (projectiles[i]->active) {
            projectiles[i]->update(dt, objects, particles, grid);
        }
    }

    // If no active enemy was updated this step, the room counts as clear and an exit opens. The
    // check repeats every step while the room stays clear.
    if (enemiesUpdated == 0) {
        openFirstExitDoor(objects);
    }
}

void resolveContacts(ObjectList& objects, ProjectileList& projectiles, CellularMatrix& grid)
{
    resolveDoorContacts(objects);
    resolveProjectileContacts(objects, projectiles, grid);
}

// The animations' clock: a grunt may strike again, a door stands open and a black hole turns active
// only once its animation has played.
void animateObjects(ObjectList& objects, const AnimationManager& animations)
{
    for (GameObject* obj : objects) {
        if (!isAnimated(*obj)) {
            continue;
        }
        obj->animate(animations);
        if (Enemy* enemy = asEnemy(obj); enemy && enemy->flashFrames > 0) {
            // The hit flash lasts a count of world steps, not of drawn frames.
            --enemy->flashFrames;
        }
    }
}

void drawObjects(ObjectList& objects, ProjectileList& projectiles, AnimationManager& animations,
                 Camera& camera)
{
    for (GameObject* obj : objects) {
        if (!isAnimated(*obj)) {
            continue;
        }
        if (Enemy* enemy = asEnemy(obj)) {
            drawEnemy(*enemy, animations, camera);
        } else {
            obj->draw(animations, camera);
        }
    }
    for (Projectile* p : projectiles) {
        if (p->active) {
            p->draw(animations, camera);
        }
    }
    // The player is drawn last, so it sits on top of enemies, doors and projectiles.
    if (!objects.empty() && objects[0]->active) {
        objects[0]->draw(animations, camera);
    }
}

bool isLevelComplete(const ObjectList& objects)
{
    // Only an active door that reports being entered completes the level.
    for (GameObject* obj : objects) {
        Door* door = activeDoor(obj);
        if (door && door->isEntered()) {
            return true;
        }
    }
    return false;
}
