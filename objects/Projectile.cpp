#include "objects/Projectile.h"

#include <algorithm>
#include <cmath>

#include "render/Palette.h"
#include "render/Renderer.h"

// A glowing head and the trail it leaves: quads of shrinking size and cooling colour behind it.
struct Projectile::ShotLook {
    int headColour;
    float headSize;
    int trailColours[4];
    float trailSpacing;
};

namespace {

constexpr int laserColour = palette::red;
// Electric blue, as charged water: a tazer's bolt never reads as sand.
constexpr int tazerColour = palette::chargedBlue;
// The fireball's radius as a share of the blast's box.
constexpr float fireballShare = 0.3f;
constexpr float beamDotSize = 5.0f;
constexpr int maxBeamDots = 100;

// A bullet is a small white-hot spark with an orange streak.
constexpr Projectile::ShotLook bulletLook{
    .headColour = palette::white,
    .headSize = 5,
    .trailColours = {palette::yellow, palette::flameOrange, palette::flameOrange, -1},
    .trailSpacing = 3,
};
// A rocket is a bigger grey body trailing flame and then smoke.
constexpr Projectile::ShotLook rocketLook{
    .headColour = palette::lightGrey,
    .headSize = 11,
    .trailColours = {palette::yellow, palette::flameOrange, palette::red, palette::grey},
    .trailSpacing = 6,
};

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
        drawShot(bulletLook, camera);
        break;
    case ProjectileType::Rocket:
        drawShot(rocketLook, camera);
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
        // A round fireball within the blast's reach: the sparks and the flash drawn over the
        // world carry it further.
        renderer.drawShadeInWorld(1, 0.78f, 0.35f, 0.85f, position.x, position.y,
                                  size.x * fireballShare, size.y * fireballShare, camera,
                                  Renderer::Disc);
        break;
    }
}

// The trail is drawn first, the head last and on top; the flame flickers from frame to frame.
void Projectile::drawShot(const ShotLook& look, const Camera& camera) const
{
    AEVec2 back;
    AEVec2 reversed{-flightVelocity.x, -flightVelocity.y};
    AEVec2Normalize(&back, &reversed);
    Renderer& renderer = Renderer::instance();
    const float flicker = (static_cast<int>(lifetime * 30.0f) % 2) * 0.15f * look.headSize;
    for (int i = 3; i >= 0; --i) {
        if (look.trailColours[i] < 0) {
            continue;
        }
        const float distance = look.trailSpacing * static_cast<float>(i + 1);
        const float trailSize = look.headSize * (0.9f - 0.15f * static_cast<float>(i)) + flicker;
        renderer.drawMeshInWorld(Renderer::CentredSquare, look.trailColours[i],
                                 position.x + back.x * distance, position.y + back.y * distance,
                                 trailSize, trailSize, camera);
    }
    renderer.drawMeshInWorld(Renderer::CentredSquare, look.headColour, position.x, position.y,
                             look.headSize, look.headSize, camera);
}

AEVec2 Projectile::beamEnd() const
{
    AEVec2 direction;
    AEVec2Normalize(&direction, &flightVelocity);
    const float length = beamReach(type);
    return {position.x + direction.x * length, position.y + direction.y * length};
}

float Projectile::beamReach(ProjectileType type)
{
    switch (type) {
    case ProjectileType::Laser: return 500.0f;
    case ProjectileType::Tazer: return 200.0f;
    default: return 0.0f;
    }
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
        renderer.drawMeshInWorld(Renderer::CentredSquare, colour, position.x + step.x * i,
                                 position.y + step.y * i, beamDotSize, beamDotSize, camera);
    }
}
