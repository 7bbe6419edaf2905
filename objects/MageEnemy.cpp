/*
 * Drives a flying caster that hovers above the player and cycles through spells; while keepsToPost
 * holds, it only wanders. attack advances spellTimer, and special dispatches on spell. chooseSpell
 * draws the next spell. Black hole, lava stream and fireball each run until their duration passes
 * and then hand back to chooseSpell; teleport hands back once it lands. The cooldown and the
 * placed-hole and flying-fireball flags are file-scope values shared by every mage, and
 * resetSharedState returns them to their start values.
 */
#include "objects/MageEnemy.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "core/SoundCues.h"
#include "objects/AnimationManager.h"
#include "objects/BluePlayer.h"
#include "objects/Damage.h"
#include "objects/ProjectileContacts.h"
#include "objects/WormEnemy.h"
#include "render/Palette.h"
#include "world/CellularMatrix.h"

namespace {

constexpr float degreesToRadians = 0.017453292f;
constexpr float radiansToDegrees = 57.295784f;
constexpr float hoverHeight = 75.0f;
// Until the player comes this close in sight or hurts it, the mage keeps to its post, drifting
// no farther than postDrift from it; only then does it cast and chase.
constexpr float playerNear = 400.0f;
constexpr float postDrift = 50.0f;

constexpr float startCooldown = 1.0f;
constexpr float blackholeDistance = 200.0f;
constexpr int blackholeRadius = 75;
constexpr float blackholeSpeed = 25.0f;
constexpr float blackholeDuration = 4.0f;
constexpr float blackholeGrowTime = 1.0f;
constexpr float blackholeSize = 300.0f;
constexpr float lavaStreamDuration = 3.0f;
constexpr int lavaColour = 27;
constexpr float fireballSpeed = 200.0f;
constexpr float fireballStart = 25.0f;
// Fireball contact means within 15 pixels, compared as a squared distance to avoid a root.
constexpr float fireballReachSq = 15.0f * 15.0f;
constexpr float fireballCraterRadius = 5.0f;
constexpr int fireballShards = 16;
constexpr float fireballDuration = 15.0f;
constexpr float teleportDistance = 200.0f;
// A mage boxed in on every side would otherwise search forever.
constexpr int teleportDraws = 100;

// Shared by every mage for the whole run of the program.
float spellCooldown = startCooldown;
bool blackholePlaced = false;
bool fireballFlying = false;

float distanceSq(AEVec2 a, AEVec2 b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Returns a random point on the circle, with the angle drawn in degrees from 0 to 360.
AEVec2 onCircle(AEVec2 centre, float radius)
{
    float a = randomFloat(0, 360) * degreesToRadians;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// The largest m with m * m <= v.
int floorSqrt(int v)
{
    // The double root may round either way, and the two loops correct it. Example: v 24 gives 4,
    // since 16 <= 24 < 25.
    int m = static_cast<int>(std::sqrt(static_cast<double>(v)));
    while (m * m > v) {
        --m;
    }
    while ((m + 1) * (m + 1) <= v) {
        ++m;
    }
    return m;
}

} // namespace

MageEnemy::MageEnemy(AEVec2 position) : Enemy(position)
{
    init();
}

void MageEnemy::resetSharedState()
{
    spellCooldown = startCooldown;
    blackholePlaced = false;
    fireballFlying = false;
}

void MageEnemy::killEvery(ObjectList& objects)
{
    for (GameObject* object : objects) {
        if (auto* mage = dynamic_cast<MageEnemy*>(object)) {
            // Only hp is changed, and the mages stay in the list.
            mage->hp = 0;
        }
    }
}

void MageEnemy::init()
{
    applyStats({
        .size = {50, 50},
        .moveSpeed = 300,
        .hp = 5,
        .attackRange = 750,
        .detectRange = 800,
        .kind = EnemyKind::Mage,
        .postReach = postDrift,
        .wakeRange = playerNear,
    });
    spellPosition = position;
    updateBounds();
}

void MageEnemy::update(double dt, ObjectList& objects, CellParticleSystem& particles,
                       CellularMatrix& grid)
{
    if (objects.empty()) {
        return;
    }
    watchFromPost(objects, grid);
    if (wasHit || hp < 1) {
        bleed(dt, particles, position, ElementType::Sand, palette::stone.first);
        // A hit breaks off anything but the two area spells: the mage flees.
        if (spell != MageSpell::BlackHole && spell != MageSpell::LavaStream) {
            spell = MageSpell::Teleport;
        }
        wasHit = 0;
    }
    facingRight = objects[0]->position.x > position.x;
    keepInsideWorld();

    // While keepsToPost holds, the AI is bypassed and the mage only wanders.
    if (keepsToPost()) {
        state = EnemyState::Wander;
    } else {
        updateAIState(objects, grid);
    }
    actOnState(dt, objects, particles, grid);
}

void MageEnemy::chase(float dt, CellularMatrix& grid, ObjectList& objects)
{
    const AEVec2& player = objects[0]->position;
    // The mage hovers 75 pixels above the player.
    moveTo(dt, {player.x, player.y + hoverHeight}, grid);
}

void MageEnemy::moveTo(double dt, AEVec2 target, CellularMatrix& grid)
{
    flyTowards(dt, target, grid);
}

void MageEnemy::attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                       ObjectList& objects)
{
    // spellTimer counts seconds since chooseSpell last reset it.
    spellTimer += static_cast<float>(dt);
    special(objects, particles, grid, static_cast<float>(dt));
}

void MageEnemy::special(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                        float dt)
{
    // Each spell step clears canAttack, and chooseSpell sets it again.
    canAttack = false;
    switch (spell) {
    case MageSpell::BlackHole:
        blackHole(objects, grid, dt);
        break;
    case MageSpell::LavaStream:
        lavaStream(objects, particles);
        break;
    case MageSpell::Fireball:
        fireball(objects, particles, grid, dt);
        break;
    case MageSpell::Teleport:
        teleport(objects, grid);
        break;
    case MageSpell::ChooseSpell:
        chooseSpell(dt);
        break;
    }
}

// With several mages the shared cooldown runs down once per mage per step.
void MageEnemy::chooseSpell(float dt)
{
    spellCooldown -= dt;
    spellTimer = 0;
    canAttack = true;
    if (spellCooldown <= timerSlack) {
        // A draw may land on ChooseSpell itself, which casts nothing, plays no sound and waits
        // another full cooldown.
        spell = static_cast<MageSpell>(randomInt(0, 4));
        spellCooldown = startCooldown;
        if (spell != MageSpell::ChooseSpell) {
            postSound(SoundEffect::MageCast, position);
        }
    }
}

// The hole grows for its first second, harmless: the player sees it coming and has time to run.
// Grown, it eats the cells and hurts whatever stands in it, the player through its one damage rule.
void MageEnemy::blackHole(ObjectList& objects, CellularMatrix& grid, float dt)
{
    const float reachSq = static_cast<float>(blackholeRadius * blackholeRadius);
    // Example: spellTimer 0.5 gives growth 0.5 and a 150 by 150 sprite. From one second on, growth
    // stays at 1 and the hole counts as grown.
    const float growth = std::min(spellTimer / blackholeGrowTime, 1.0f);
    const bool grown = growth >= 1.0f;
    spellSize = {blackholeSize * growth, blackholeSize * growth};
    AEVec2 playerPos = objects[0]->position;
    // Because the flag is shared, the hole is placed once per spell, 200 pixels from the player in
    // a random direction, and stays placed until the spell ends.
    if (!blackholePlaced) {
        spellPosition = onCircle(playerPos, blackholeDistance);
        blackholePlaced = true;
    }
    AEVec2 toPlayer{playerPos.x - spellPosition.x, playerPos.y - spellPosition.y};
    AEVec2 direction;
    AEVec2Normalize(&direction, &toPlayer);

    for (GameObject* object : objects) {
        bool living = object->kind == ObjectKind::Player || object->kind == ObjectKind::Enemy;
        // Once the hole is grown, every living object within 75 pixels of its centre is hurt each
        // step, the caster and other mages included.
        if (grown && living && distanceSq(object->position, spellPosition) <= reachSq) {
            hurtObject(*object, damage::blackHole);
        }
    }

    // Both axes are held within [0, 1440]: a hole that starts above the world keeps crawling down
    // toward the player instead of sticking to the top edge.
    spellPosition.x = AEClamp(spellPosition.x + direction.x * blackholeSpeed * dt, 0, worldWidth);
    spellPosition.y = AEClamp(spellPosition.y + direction.y * blackholeSpeed * dt, 0, worldWidth);
    if (grown) {
        eatCells(grid);
    }

    // The spell ends once spellTimer comes within timerSlack of four seconds.
    if (spellTimer >= blackholeDuration - timerSlack) {
        spell = MageSpell::ChooseSpell;
        blackholePlaced = false;
    }
}

// Every pixel point (x + dx, y + dy) of the disc falls into the cell (toCellX, toCellY). For one dx
// the points of the disc form a run of dy, whose cells are a run of rows in one column; runs of
// neighbouring dx that share a column all contain the centre's row, so their union is the longest
// run. Each cell is thus visited once instead of each of the 151 x 151 points.
void MageEnemy::eatCells(CellularMatrix& grid) const
{
    const int r = blackholeRadius;
    // For one column, every row from the cell under the lowest point to the cell under the highest
    // is deleted and emptied. Rows outside the grid are skipped.
    auto eatColumn = [&](int column, int reach) {
        int bottom = grid.toCellY(spellPosition.y + static_cast<float>(-reach));
        int top = grid.toCellY(spellPosition.y + static_cast<float>(reach));
        for (int row = bottom; row <= top; ++row) {
            if (grid.inBounds(column, row)) {
                delete grid.getElement(column, row);
                grid.placeElement(column, row, nullptr);
            }
        }
    };
    int column = grid.toCellX(spellPosition.x + static_cast<float>(-r));
    int reach = 0;
    // Example: dx 0 gives a reach of 75 and dx ±75 gives 0. Each column takes the largest reach
    // among its dx values, so it covers its tallest run.
    for (int dx = -r; dx <= r; ++dx) {
        int nextColumn = grid.toCellX(spellPosition.x + static_cast<float>(dx));
        int nextReach = floorSqrt(r * r - dx * dx);
        if (nextColumn != column) {
            eatColumn(column, reach);
            column = nextColumn;
            reach = 0;
        }
        reach = std::max(reach, nextReach);
    }
    // The last column is never followed by a change of column, so it is eaten here.
    eatColumn(column, reach);
}

void MageEnemy::lavaStream(ObjectList& objects, CellParticleSystem& particles)
{
    const AEVec2& playerPos = objects[0]->position;
    float s = facingRight ? 1.0f : -1.0f;
    // The mouth sits 25 pixels toward the player's side on both axes.
    float t = position.y > playerPos.y ? -1.0f : 1.0f;
    AEVec2 mouth = clampToWorldPixels({position.x + 25 * s, position.y + 25 * t});

    AEVec2 toPlayer{playerPos.x - position.x, playerPos.y - position.y};
    AEVec2 playerDir;
    AEVec2Normalize(&playerDir, &toPlayer);
    // Aimed at the player with up to 3 degrees of spread either way, at 120 to 200 pixels per
    // second. One cell is thrown each step for three seconds.
    float a = std::atan2(playerDir.y, playerDir.x) + randomFloat(-3, 3) * degreesToRadians;
    float speed = randomFloat(120, 200);
    spawnCellParticle(particles, mouth, {std::cos(a) * speed, std::sin(a) * speed},
                      ElementType::Lava, lavaColour);

    if (spellTimer >= lavaStreamDuration - timerSlack) {
        spell = MageSpell::ChooseSpell;
    }
}

void MageEnemy::fireball(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                         float dt)
{
    // The fireball sprite has a fixed size of 50 by 50.
    spellSize = {50, 50};
    if (!fireballFlying) {
        const AEVec2& playerPos = objects[0]->position;
        AEVec2 toPlayer{playerPos.x - position.x, playerPos.y - position.y};
        AEVec2Normalize(&finalDir, &toPlayer);
        spellPosition = fireballStartPoint();
        spellAngle = std::atan2(finalDir.y, finalDir.x) * radiansToDegrees;
        fireballFlying = true;
    }
    // The fireball moves at 200 pixels per second along the direction fixed at launch.
    spellPosition.x += finalDir.x * fireballSpeed * dt;
    spellPosition.y += finalDir.y * fireballSpeed * dt;

    bool segmentHit = false;
    GameObject* target = fireballTarget(objects, segmentHit);
    // Dividing by cellPixels finds the fireball's cell, and any element there makes it burst.
    int cellX = static_cast<int>(spellPosition.x / cellPixels);
    int cellY = static_cast<int>(spellPosition.y / cellPixels);
    bool cellHit = grid.getElement(cellX, cellY) != nullptr;
    if (target || segmentHit || cellHit) {
        // A burst re-arms the next shot, so one fifteen-second spell may throw several fireballs.
        explodeFireball(target, cellHit, particles, grid);
    }

    if (spellTimer >= fireballDuration - timerSlack) {
        spell = MageSpell::ChooseSpell;
        fireballFlying = false;
    }
}

AEVec2 MageEnemy::fireballStartPoint() const
{
    return {position.x + finalDir.x * fireballStart, position.y + finalDir.y * fireballStart};
}

GameObject* MageEnemy::fireballTarget(ObjectList& objects, bool& segmentHit)
{
    for (GameObject* object : objects) {
        // Dead enemies stay in the list, invisible: they stop nothing.
        if (!object->active) {
            continue;
        }
        if (auto* worm = dynamic_cast<WormEnemy*>(object)) {
            int nearSegment = -1;
            // The last segment in reach is recorded, and the worm itself is then not taken as a
            // target.
            for (size_t i = 0; i < worm->segmentBoxes.size(); ++i) {
                const Box& box = worm->segmentBoxes[i];
                AEVec2 centre{(box.max.x + box.min.x) / 2, (box.max.y + box.min.y) / 2};
                if (distanceSq(centre, spellPosition) <= fireballReachSq) {
                    nearSegment = static_cast<int>(i);
                }
            }
            if (nearSegment >= 0) {
                segmentHit = true;
                worm->hitSegment = nearSegment;
                continue;
            }
        }
        bool living = object->kind == ObjectKind::Player || object->kind == ObjectKind::Enemy;
        // The target is the first living object in list order within 15 pixels.
        if (living && distanceSq(object->position, spellPosition) <= fireballReachSq) {
            return object;
        }
    }
    return nullptr;
}

void MageEnemy::explodeFireball(GameObject* target, bool cellHit, CellParticleSystem& particles,
                                CellularMatrix& grid)
{
    if (target) {
        hurtObject(*target, damage::fireball);
    }
    if (cellHit) {
        impactCells(grid, spellPosition.x, spellPosition.y, fireballCraterRadius, true);
    }
    float s = facingRight ? -1.0f : 1.0f;
    AEVec2 origin = clampToWorldPixels({spellPosition.x + 20 * s, spellPosition.y + 20});
    // Sixteen lava cells fly out in random directions at 20 to 80 pixels per second.
    for (int i = 0; i < fireballShards; ++i) {
        float b = randomFloat(-180, 180) * degreesToRadians;
        float speed = randomFloat(20, 80);
        AEVec2 velocity{std::cos(b) * speed, std::sin(b) * speed};
        spawnCellParticle(particles, origin, velocity, ElementType::Lava, lavaColour);
    }
    // The next step aims a new fireball from the mage.
    spellPosition = fireballStartPoint();
    fireballFlying = false;
}

void MageEnemy::teleport(ObjectList& objects, CellularMatrix& grid)
{
    const AEVec2& playerPos = objects[0]->position;
    AEVec2 candidate = onCircle(playerPos, teleportDistance);
    int draws = 1;
    // Up to 100 points are drawn. A clear point outside the world is also refused, and in both
    // cases spell stays Teleport, so the next step tries again.
    while (isBlockedAt(candidate, grid)) {
        if (draws == teleportDraws) {
            return; // boxed in: try again next step
        }
        candidate = onCircle(playerPos, teleportDistance);
        ++draws;
    }
    bool inWorld = candidate.x >= 0 && candidate.x < worldWidth && candidate.y >= 0 &&
                   candidate.y < worldHeight;
    if (!inWorld) {
        return;
    }
    // Only a teleport that lands hands back to chooseSpell.
    position = candidate;
    spell = MageSpell::ChooseSpell;
}

void MageEnemy::draw(AnimationManager& animations, Camera& camera)
{
    int facing = facingRight ? 0 : 1;
    if (state != EnemyState::Attack) {
        animations.drawObject("mage-idle", *this, idleFrame, facing, camera);
        return;
    }
    animations.drawObject("mage-attack", *this, attackFrame, facing, camera);
    // Spell sprites are drawn only while the mage is in Attack.
    if (spell == MageSpell::BlackHole) {
        drawBlackHole(animations, camera, facing);
    } else if (spell == MageSpell::Fireball) {
        animations.drawRotated("fireball-active", spellPosition.x, spellPosition.y, spellSize.x,
                               spellSize.y, fireballFrame, camera, spellAngle);
    }
}

void MageEnemy::drawBlackHole(AnimationManager& animations, Camera& camera, int facing)
{
    // blackholeActive tells the two stages apart, and each stage has its own frame counter.
    const char* name = blackholeActive ? "blackhole-active" : "blackhole-start";
    const uint32_t frame = blackholeActive ? blackholeActiveFrame : blackholeStartFrame;
    animations.draw(name, spellPosition.x, spellPosition.y, spellSize.x, spellSize.y, frame, facing,
                    camera);
}

void MageEnemy::animate(const AnimationManager& animations)
{
    if (state != EnemyState::Attack) {
        ++idleFrame;
        return;
    }
    ++attackFrame;
    if (spell == MageSpell::BlackHole) {
        animateBlackHole(animations);
    } else if (spell == MageSpell::Fireball) {
        ++fireballFrame;
    }
}

// "blackhole-start" and "blackhole-active" take turns, each played once, while the spell lasts.
void MageEnemy::animateBlackHole(const AnimationManager& animations)
{
    if (blackholeActive) {
        if (animations.cycleDone("blackhole-active", blackholeActiveFrame++)) {
            blackholeActiveFrame = 0;
            blackholeActive = false;
        }
        return;
    }
    if (animations.cycleDone("blackhole-start", blackholeStartFrame++)) {
        blackholeStartFrame = 0;
        blackholeActive = true;
    }
}
