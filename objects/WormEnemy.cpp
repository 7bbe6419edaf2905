#include "objects/WormEnemy.h"

#include "core/SoundCues.h"
#include "objects/Damage.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"

namespace {

constexpr float segmentSize = 25.0f;
constexpr float sightRange = 400.0f;
// A worm that has not yet seen the player keeps to its lair, this far from where it was placed.
constexpr float lairReach = 100.0f;
constexpr float closeUpDistanceSq = 5.0f;
constexpr float followFactor = 0.8f;
constexpr float stateDelay = 2.0f;
constexpr int sprayColour = 14;
constexpr float headSize = 31.0f;
constexpr float eyeSize = 8.0f;
constexpr float pupilSize = 4.0f;
constexpr float digSoundInterval = 0.6f;

// Shared by every worm for the whole run of the program.
float wormTimer = 0;

} // namespace

WormEnemy::WormEnemy(AEVec2 position) : Enemy(position)
{
    init();
}

void WormEnemy::resetSharedTimer()
{
    wormTimer = 0;
}

void WormEnemy::init()
{
    applyStats({
        .size = {segmentSize, segmentSize},
        .moveSpeed = 250,
        .hp = 10,
        .attackRange = 1,
        .detectRange = sightRange,
        .kind = EnemyKind::Worm,
        .postReach = lairReach,
        .wakeRange = sightRange,
    });
    updateBounds();
    // The worm starts as a column hanging down from its head.
    segments.clear();
    for (int i = 0; i < segmentCount; ++i) {
        segments.push_back({position.x, position.y - static_cast<float>(i) * segmentSize});
    }
}

void WormEnemy::update(double dt, ObjectList& objects, CellParticleSystem& particles,
                       CellularMatrix& grid)
{
    if (objects.empty()) {
        return;
    }
    watchFromPost(objects, grid);
    const float half = segmentSize / 2;
    segmentBoxes.clear();
    for (const AEVec2& p : segments) {
        segmentBoxes.push_back({{p.x + half, p.y + half}, {p.x - half, p.y - half}});
    }

    if (wasHit || hp <= 0) {
        if (hp > 0) {
            if (hitSegment >= 0 && hitSegment < static_cast<int>(segments.size())) {
                bleed(dt, particles, segments[hitSegment], ElementType::Sand, sprayColour);
            }
        } else {
            for (const AEVec2& p : segments) {
                bleed(dt, particles, p, ElementType::Sand, sprayColour);
            }
        }
        wasHit = 0;
    }

    keepInsideWorld();
    for (AEVec2& p : segments) {
        p.x = AEClamp(p.x, half, worldWidth - half);
        p.y = AEClamp(p.y, half, worldHeight - half);
    }

    updateWormState(objects, grid, static_cast<float>(dt));
    actOnState(dt, objects, particles, grid);
    rumble(static_cast<float>(dt), grid);
    if (touchesPlayer(objects)) {
        strikePlayer(*this, objects);
        turnAway();
    }
}

// A bite sends the worm off to a new place for two seconds before it hunts again: a worm that kept
// chasing would sit on the player, biting again each time the last bite's grace ran out.
void WormEnemy::turnAway()
{
    wormTimer = 0;
    state = EnemyState::Wander;
    wanderTimer = 0;
    wanderTarget = pickWanderTarget();
}

void WormEnemy::rumble(float dt, const CellularMatrix& grid)
{
    digSoundTimer -= dt;
    const int column = static_cast<int>(position.x / world::cellSize);
    const int row = static_cast<int>(position.y / world::cellSize);
    if (digSoundTimer <= 0 && grid.getElement(column, row)) {
        postSound(SoundEffect::WormDig, position);
        digSoundTimer = digSoundInterval;
    }
}

// The worm chases only after the shared timer has run two seconds; with its one-pixel attack
// range Attack lasts a single step whenever it is reached.
void WormEnemy::updateWormState(ObjectList& objects, const CellularMatrix& grid, float dt)
{
    if (state == EnemyState::Attack) {
        state = EnemyState::Wander;
        return;
    }
    wormTimer += dt;
    const GameObject& player = *objects[0];
    bool sight = hasLineOfSight(position, player.position, grid);
    bool near = sight && inRange(attackRange, player);
    bool seen = sight && inRange(detectRange, player);
    if (near && wormTimer >= stateDelay - timerSlack) {
        state = EnemyState::Attack;
        wormTimer = 0;
    } else if (seen && wormTimer >= stateDelay - timerSlack) {
        state = EnemyState::Chase;
    } else {
        state = EnemyState::Wander;
    }
}

void WormEnemy::chase(float dt, CellularMatrix& grid, ObjectList& objects)
{
    moveTo(dt, objects[0]->position, grid);
}

// The head flies straight through every material; each segment, walked from the tail, closes up
// to 80 % of its distance to where its predecessor was before this step.
void WormEnemy::moveTo(double dt, AEVec2 target, CellularMatrix&)
{
    AEVec2 d{target.x - position.x, target.y - position.y};
    AEVec2Normalize(&d, &d);
    float step = moveSpeed * static_cast<float>(dt);
    position = {position.x + d.x * step, position.y + d.y * step};
    segments[0] = position;
    for (size_t i = segments.size() - 1; i >= 1; --i) {
        AEVec2 o{segments[i].x - segments[i - 1].x, segments[i].y - segments[i - 1].y};
        if (o.x * o.x + o.y * o.y > closeUpDistanceSq) {
            const AEVec2& ahead = segments[i - 1];
            segments[i] = {ahead.x + o.x * followFactor, ahead.y + o.y * followFactor};
        }
    }
}

// Tail first, so every segment overlaps the one behind it and the head lies on top: a dark rim
// with a lighter back on every segment, the shade alternating along the body, and a head with two
// eyes looking where it crawls.
void WormEnemy::draw(AnimationManager&, Camera& camera)
{
    Renderer& renderer = Renderer::instance();
    for (size_t i = segments.size(); i-- > 1;) {
        const AEVec2& p = segments[i];
        const int back = i % 2 == 0 ? palette::wormFlesh : palette::wormLight;
        renderer.drawMeshInWorld(Renderer::CentredSquare, palette::wormDark, p.x, p.y, segmentSize,
                                 segmentSize, camera);
        renderer.drawMeshInWorld(Renderer::CentredSquare, back, p.x, p.y + 2, segmentSize - 8,
                                 segmentSize - 10, camera);
    }
    drawHead(camera);
}

void WormEnemy::drawHead(Camera& camera) const
{
    Renderer& renderer = Renderer::instance();
    const AEVec2& head = segments[0];
    renderer.drawMeshInWorld(Renderer::CentredSquare, palette::wormDark, head.x, head.y, headSize,
                             headSize, camera);
    renderer.drawMeshInWorld(Renderer::CentredSquare, palette::wormFlesh, head.x, head.y + 2,
                             headSize - 8, headSize - 8, camera);
    AEVec2 look{1, 0};
    if (segments.size() > 1) {
        AEVec2 fromNeck{head.x - segments[1].x, head.y - segments[1].y};
        if (AEVec2Length(&fromNeck) > 0.001f) {
            AEVec2Normalize(&look, &fromNeck);
        }
    }
    // The eyes sit side by side across the way it looks, the pupils toward it.
    const AEVec2 across{-look.y, look.x};
    for (float side : {-1.0f, 1.0f}) {
        const AEVec2 eye{head.x + look.x * 6 + across.x * 7 * side,
                         head.y + look.y * 6 + across.y * 7 * side};
        renderer.drawMeshInWorld(Renderer::CentredSquare, palette::white, eye.x, eye.y, eyeSize,
                                 eyeSize, camera);
        renderer.drawMeshInWorld(Renderer::CentredSquare, palette::ink, eye.x + look.x * 2,
                                 eye.y + look.y * 2, pupilSize, pupilSize, camera);
    }
}
