// Bullets, rockets and their explosions, and the laser and tazer beams.
#pragma once

#include "objects/GameObject.h"

enum class ProjectileType : int {
    Bullet = 0,
    Rocket = 1,
    Laser = 2,
    Tazer = 4,
    Explosion = 5,
};

class Projectile final : public GameObject {
public:
    Projectile(AEVec2 position, AEVec2 flightVelocity, int type, GameObject* owner);
    void update(double dt, std::vector<GameObject*>& objects, CellParticleSystem& particles,
                CellularMatrix& grid) override;
    void draw(AnimationManager& animations, Camera& camera) override;

    bool isBeam() const { return type == ProjectileType::Laser || type == ProjectileType::Tazer; }
    // Where a beam's damage ends: 500 pixels along the shot for a laser, 200 for a tazer.
    AEVec2 beamEnd() const;
    // How far a beam of the type reaches; 0 for shots that are no beam.
    static float beamReach(ProjectileType type);

    // A beam has done its damage; a bullet or explosion has hit.
    bool processed = false;
    GameObject* owner; // never hit by its own bullets and explosions
    AEVec2 flightVelocity;
    float lifetime;
    float radius;
    ProjectileType type;

    struct ShotLook;

private:
    void drawShot(const ShotLook& look, const Camera& camera) const;
    void drawBeam(int colour, AEVec2 end, const Camera& camera) const;
};

using ProjectileList = std::vector<Projectile*>;
