/*
 * Keeps short-lived motes and explosion flashes in world pixels and moves, draws and retires them.
 * Spawners hand scatter a style constant, which sets how many motes appear and the ranges their
 * direction, speed, life and size are drawn from; each mote keeps a pointer to its style, and
 * these styles live for the whole run. update ages and moves everything and drops what has
 * expired, draw renders flashes and then motes, and addGlows reports live flashes as lights.
 * embers turns a steady per-second rate into whole motes through a carried fraction that clear and
 * an empty fire list reset.
 */
#include "render/WorldEffects.h"

#include <algorithm>
#include <cmath>

#include "render/Camera.h"
#include "render/Renderer.h"

namespace {

// scatter stops at this count, so a burst can be cut short: with 1490 motes alive, an explosion
// adds 10 of its 36 sparks and no smoke.
constexpr size_t mostMotes = 1500;
constexpr float flashLife = 0.2f;
constexpr float flashRadius = 70.0f;
constexpr float flashGlowRadius = 180.0f;
constexpr float twoPi = 6.2831853f;
// The total rate grows with the fire count until the cap: 160 fires already give 0.25 * 160 = 40 a
// second, and more give no more.
constexpr double embersPerFireASecond = 0.25;
constexpr double mostEmbersASecond = 40;

// Sparks thrown by an explosion: yellow-white to deep red, falling as they cool.
constexpr WorldEffects::MoteStyle burstSpark{.count = 36,
                                             .slowest = 140,
                                             .fastest = 460,
                                             .shortestLife = 0.3f,
                                             .longestLife = 0.75f,
                                             .smallest = 3,
                                             .largest = 5,
                                             .lift = -520,
                                             .growth = 0,
                                             .opacity = 1,
                                             .hot = {1, 0.95f, 0.6f},
                                             .cool = {0.85f, 0.2f, 0.05f}};
// Smoke left where it burst: dark grey, rising slowly and spreading.
constexpr WorldEffects::MoteStyle burstSmoke{.count = 10,
                                             .slowest = 20,
                                             .fastest = 70,
                                             .shortestLife = 0.6f,
                                             .longestLife = 1.1f,
                                             .smallest = 10,
                                             .largest = 16,
                                             .lift = 40,
                                             .growth = 22,
                                             .opacity = 0.45f,
                                             .hot = {0.45f, 0.4f, 0.38f},
                                             .cool = {0.2f, 0.2f, 0.22f}};
// Struck by a bullet: few, brief and bright, falling faster than burst sparks.
constexpr WorldEffects::MoteStyle strikeSpark{.count = 6,
                                              .slowest = 90,
                                              .fastest = 280,
                                              .shortestLife = 0.1f,
                                              .longestLife = 0.28f,
                                              .smallest = 2,
                                              .largest = 3,
                                              .lift = -700,
                                              .growth = 0,
                                              .opacity = 1,
                                              .hot = {1, 1, 0.8f},
                                              .cool = {1, 0.55f, 0.1f}};
// Pale puffs that rise and widen as they thin out.
constexpr WorldEffects::MoteStyle steam{.count = 5,
                                        .slowest = 10,
                                        .fastest = 45,
                                        .shortestLife = 0.5f,
                                        .longestLife = 1.0f,
                                        .smallest = 6,
                                        .largest = 10,
                                        .lift = 50,
                                        .growth = 14,
                                        .opacity = 0.5f,
                                        .hot = {0.95f, 0.95f, 0.97f},
                                        .cool = {0.8f, 0.82f, 0.86f}};
// One at a time, since embers spawns them one per whole unit of rate; they drift upward slowly.
constexpr WorldEffects::MoteStyle ember{.count = 1,
                                        .slowest = 8,
                                        .fastest = 30,
                                        .shortestLife = 0.8f,
                                        .longestLife = 1.7f,
                                        .smallest = 2,
                                        .largest = 3,
                                        .lift = 30,
                                        .growth = 0,
                                        .opacity = 1,
                                        .hot = {1, 0.75f, 0.25f},
                                        .cool = {0.8f, 0.15f, 0.05f}};

// t runs from 0 at a mote's birth to 1 at the end of its life.
float mix(float from, float to, float t)
{
    return from + (to - from) * t;
}

} // namespace

// Draws from the shared generator with a new distribution each call, over the half-open range from
// low to high.
float WorldEffects::uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(generator);
}

// Direction is uniform over the whole circle and speed uniform in the style's range; the mote
// starts at age 0 with its life and size drawn once.
void WorldEffects::scatter(AEVec2 at, const MoteStyle& style)
{
    for (int i = 0; i < style.count && motes.size() < mostMotes; ++i) {
        const float angle = uniform(0, twoPi);
        const float speed = uniform(style.slowest, style.fastest);
        motes.push_back({at,
                         {std::cos(angle) * speed, std::sin(angle) * speed},
                         0,
                         uniform(style.shortestLife, style.longestLife),
                         uniform(style.smallest, style.largest),
                         &style});
    }
}

// The flash marks the centre for drawing and lighting, while the sparks and smoke take their own
// lives.
void WorldEffects::explosion(AEVec2 at)
{
    flashes.push_back({at, 0});
    scatter(at, burstSpark);
    scatter(at, burstSmoke);
}

void WorldEffects::bulletSparks(AEVec2 at)
{
    scatter(at, strikeSpark);
}

void WorldEffects::steamPuff(AEVec2 at)
{
    scatter(at, steam);
}

// The early return also keeps fires.size() - 1 below from wrapping round to a huge index, and
// dropping the carried fraction stops a stored burst when fires appear again. Example: 10 fires
// give 2.5 a second; at dt 1/60, about 0.042 is added each frame, so an ember comes every 24
// frames, each from a fire picked at random.
void WorldEffects::embers(const std::vector<AEVec2>& fires, double dt)
{
    if (fires.empty()) {
        emberDue = 0;
        return;
    }
    const double rate = std::min(mostEmbersASecond, embersPerFireASecond * fires.size());
    emberDue += rate * dt;
    while (emberDue >= 1) {
        emberDue -= 1;
        const size_t pick = std::uniform_int_distribution<size_t>(0, fires.size() - 1)(generator);
        scatter(fires[pick], ember);
    }
}

// Velocity takes the lift before position moves, so a spark's fall shows on its first step; growth
// is in world pixels a second.
void WorldEffects::update(double dt)
{
    const float step = static_cast<float>(dt);
    for (Mote& mote : motes) {
        mote.age += step;
        mote.velocity.y += mote.style->lift * step;
        mote.position.x += mote.velocity.x * step;
        mote.position.y += mote.velocity.y * step;
        mote.size += mote.style->growth * step;
    }
    // Motes are removed after they move, so one whose age just passed its life is never drawn.
    std::erase_if(motes, [](const Mote& mote) { return mote.age >= mote.life; });
    for (Flash& flash : flashes) {
        flash.age += step;
    }
    std::erase_if(flashes, [](const Flash& flash) { return flash.age >= flashLife; });
}

// Flashes go first so motes show over them. The outer disc's radius grows from 42 to 84 while its
// alpha falls from 0.75 to 0; at age 0.1 it is 63 with alpha 0.375, and the core is 0.45 of that
// radius at full fade.
void WorldEffects::draw(const Camera& camera) const
{
    Renderer& renderer = Renderer::instance();
    for (const Flash& flash : flashes) {
        const float fade = 1 - flash.age / flashLife;
        const float radius = flashRadius * (0.6f + 0.6f * flash.age / flashLife);
        renderer.drawShadeInWorld(1, 0.85f, 0.55f, 0.75f * fade, flash.position.x, flash.position.y,
                                  radius, radius, camera, Renderer::Disc);
        renderer.drawShadeInWorld(1, 1, 0.9f, fade, flash.position.x, flash.position.y,
                                  radius * 0.45f, radius * 0.45f, camera, Renderer::Disc);
    }
    for (const Mote& mote : motes) {
        const MoteStyle& style = *mote.style;
        // t moves the colour from hot to cool and takes opacity to zero as the mote reaches its
        // life; each mote is a square of side size.
        const float t = mote.age / mote.life;
        renderer.drawShadeInWorld(mix(style.hot.red, style.cool.red, t),
                                  mix(style.hot.green, style.cool.green, t),
                                  mix(style.hot.blue, style.cool.blue, t), style.opacity * (1 - t),
                                  mote.position.x, mote.position.y, mote.size, mote.size, camera);
    }
}

// Appends without clearing, so glows from other sources stay; red starts at 1.2 and every
// component falls with the same fade as the drawn flash.
void WorldEffects::addGlows(std::vector<Glow>& glows) const
{
    for (const Flash& flash : flashes) {
        const float fade = 1 - flash.age / flashLife;
        glows.push_back({flash.position, flashGlowRadius, 1.2f * fade, 0.7f * fade, 0.3f * fade});
    }
}

// Also drops the carried ember fraction, so a new scene does not start with part of an ember owed.
void WorldEffects::clear()
{
    motes.clear();
    flashes.clear();
    emberDue = 0;
}
