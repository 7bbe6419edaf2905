#include "objects/Projectile.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"

namespace {

constexpr int shotColour = 17;
constexpr int laserColour = 46;
constexpr int tazerColour = 14;
constexpr int explosionColour = 49;
constexpr float beamDotSize = 5.0f;
constexpr int maxBeamDots = 100;

} // namespace

Projectile::Projectile(AEVec2 startPosition, AEVec2 shotVelocity, int projectileType,
                       GameObject* shooter)
    : owner(shooter),
      flightVelocity(shotVelocity),
      type(static_cast<ProjectileType>(projectileType))
{
    bool known = type == ProjectileType::Bullet || type == ProjectileType::Rocket || isBeam();
    lifetime = !known ? 0.0f : isBeam() ? 0.1f : 12.0f;
    radius = known ? 6.0f : 0.0f;
    position = startPosition;
    size = {2 * radius, 2 * radius};
    kind = ObjectKind::Projectile;
    active = true;
    updateBounds();
}

void Projectile::update(double dt, std::vector<GameObject*>&, CellParticleSystem&, CellularMatrix&)
{
    float step = static_cast<float>(dt);
    if (!isBeam()) {
        position.x += flightVelocity.x * step;
        position.y += flightVelocity.y * step;
    }
    lifetime -= step;
    if (lifetime <= 0) {
        active = false;
    }
}

void Projectile::draw(AnimationManager&, Camera& camera)
{
    Renderer& renderer = Renderer::instance();
    switch (type) {
    case ProjectileType::Bullet:
        renderer.drawMeshInWorld(Renderer::CentredSquare, shotColour, position.x, position.y, radius, radius, camera);
        break;
    case ProjectileType::Rocket:
        renderer.drawMeshInWorld(Renderer::CentredSquare, shotColour, position.x, position.y, size.x, size.y, camera);
        break;
    case ProjectileType::Laser:
        // The full velocity is scaled here, so the end lies far away and the dot limit sets the
        // drawn length.
        drawBeam(laserColour,
                 {position.x + flightVelocity.x * 500, position.y + flightVelocity.y * 500},
                 camera);
        break;
    case ProjectileType::Tazer:
        drawBeam(tazerColour, beamEnd(), camera);
        break;
    default:
        renderer.drawMeshInWorld(Renderer::CentredSquare, explosionColour, position.x, position.y, radius, radius,
                                 camera);
        break;
    }
}

AEVec2 Projectile::beamEnd() const
{
    AEVec2 direction;
    AEVec2Normalize(&direction, &flightVelocity);
    float length = type == ProjectileType::Laser ? 500.0f : 200.0f;
    return {position.x + direction.x * length, position.y + direction.y * length};
}

// A row of 5-pixel dots from the muzzle toward end, at most 100 of them.
void Projectile::drawBeam(int colour, AEVec2 end, const Camera& camera) const
{
    AEVec2 toEnd{end.x - position.x, end.y - position.y};
    AEVec2 step;
    AEVec2Normalize(&step, &toEnd);
    AEVec2Scale(&step, &step, beamDotSize);
    // One dot, then one more for every step that does not yet reach the end; a hair of tolerance
    // keeps rounding from adding a dot past an end that lies exactly on a step.
    float length = AEVec2Length(&toEnd);
    int reachingDots = static_cast<int>(std::ceil(length / beamDotSize - 0.001f));
    int dots = std::clamp(reachingDots, 1, maxBeamDots);
    Renderer& renderer = Renderer::instance();
    for (int i = 0; i < dots; ++i) {
        renderer.drawMeshInWorld(Renderer::CentredSquare, colour, position.x + step.x * i, position.y + step.y * i,
                                 beamDotSize, beamDotSize, camera);
    }
}
