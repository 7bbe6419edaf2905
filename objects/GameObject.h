// Everything in a level besides cells: the player, enemies, doors and projectiles.
#pragma once

#include <vector>

#include "core/engine/AEMath.h"

class AnimationManager;
class Camera;
class CellParticleSystem;
class CellularMatrix;

enum class ObjectKind : int {
    Player = 0,
    Enemy = 1,
    Projectile = 2,
    Door = 3,
    UIElement = 4,
    TestBox = 5,
    None = 6,
};

struct Box {
    AEVec2 max{0, 0};
    AEVec2 min{0, 0};
};

class GameObject {
public:
    virtual ~GameObject() = default;
    virtual void update(double dt, std::vector<GameObject*>& objects, CellParticleSystem& particles,
                        CellularMatrix& grid) = 0;
    virtual void draw(AnimationManager& animations, Camera& camera) = 0;
    // One step of the object's animations: frame counters advance and cycles end here, once per
    // world step, so how often the screen is drawn never changes the game's course.
    virtual void animate(const AnimationManager&) {}

    // bounds = the box of size centred on position.
    void updateBounds()
    {
        bounds.max = {position.x + size.x / 2, position.y + size.y / 2};
        bounds.min = {position.x - size.x / 2, position.y - size.y / 2};
    }

    bool active = false;
    Box bounds;
    ObjectKind kind = ObjectKind::None;
    AEVec2 position{0, 0};
    AEVec2 size{0, 0};
    AEVec2 velocity{0, 0};
    float mass = 1.0f;
};

using ObjectList = std::vector<GameObject*>;
