#include "objects/WormEnemy.h"

#include "render/Renderer.h"

namespace {

constexpr float segmentSize = 25.0f;
constexpr float closeUpDistanceSq = 5.0f;
constexpr float followFactor = 0.8f;
constexpr float stateDelay = 2.0f;
constexpr int segmentColour = 17;
constexpr int sprayColour = 14;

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
        .detectRange = 400,
        .kind = EnemyKind::Worm,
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
    if (touchesPlayer(objects)) {
        hitPlayer(objects, 1);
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

void WormEnemy::draw(AnimationManager&, Camera& camera)
{
    Renderer& renderer = Renderer::instance();
    for (const AEVec2& p : segments) {
        renderer.drawMeshInWorld(Renderer::CentredSquare, segmentColour, p.x, p.y, segmentSize,
                                 segmentSize, camera);
    }
}
