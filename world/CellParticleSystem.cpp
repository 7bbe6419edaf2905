/*
 * Particles carry an element through the air until it lands in the grid. Each one owns its element
 * until the grid accepts it, and the element is deleted if the grid refuses it or the system is
 * cleared. update adds gravity, moves each particle whole cells at a time while it keeps the
 * fraction of a cell it has covered, and traces that move through the matrix. A clear path keeps
 * the particle in flight; otherwise it drops its element into the grid and records what it hit in
 * stops. sprayLava feeds the system from the lava pistol.
 */
#include "world/CellParticleSystem.h"

#include "core/Random.h"
#include "render/Palette.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/WorldSize.h"

namespace {

// Gravity pulls velocity.y downwards by 50 cells per second on every second of flight.
constexpr float gravity = -50.0f; // cells per second squared
// The lava pistol works in the pixels of the standard world.
constexpr float cellSize = world::cellSize;
constexpr float sprayOffset = 20.0f;
constexpr float spraySpeedScale = 0.3f;
constexpr float sprayJitter = 10.0f;
constexpr int sprayCount = 5;

} // namespace

CellParticleSystem::~CellParticleSystem()
{
    clear();
}

void CellParticleSystem::addParticle(Element* element, int x, int y, AEVec2 velocity)
{
    particles.push_back(new CellParticle{element, x, y, velocity, {0.0f, 0.0f}});
}

void CellParticleSystem::update(CellularMatrix& matrix, double dt)
{
    const float step = static_cast<float>(dt);
    // stops holds only the hits from this update.
    stops.clear();
    for (auto it = particles.begin(); it != particles.end();) {
        CellParticle* p = *it;
        p->velocity.y += gravity * step;
        p->fraction.x += p->velocity.x * step;
        p->fraction.y += p->velocity.y * step;
        // Truncation toward zero moves whole cells and keeps the remainder. A fraction of 0.7 plus
        // a 0.5 move gives 1.2, which moves one cell and keeps 0.2. A fraction of -1.3 moves -1
        // and keeps -0.3.
        const int ix = static_cast<int>(p->fraction.x);
        const int iy = static_cast<int>(p->fraction.y);
        p->fraction.x -= static_cast<float>(ix);
        p->fraction.y -= static_cast<float>(iy);
        // A particle that has not yet crossed a whole cell stays in flight without a trace.
        if (ix == 0 && iy == 0) {
            ++it;
            continue;
        }
        const AEVec2 target{static_cast<float>(p->x + ix), static_cast<float>(p->y + iy)};
        const CellularMatrix::LineTrace trace =
            matrix.traceLine(p->x, p->y, p->x + ix, p->y + iy);
        const AEVec2 traced = trace.lastFree;
        // The whole move was free, so the particle takes the target cell and keeps flying.
        if (vec2Equal(traced, target)) {
            p->x = static_cast<int>(traced.x);
            p->y = static_cast<int>(traced.y);
            ++it;
            continue;
        }
        const int stopX = static_cast<int>(trace.stop.x);
        const int stopY = static_cast<int>(trace.stop.y);
        // The element type goes into stops only when the stop cell holds an element, together with
        // that cell's position.
        if (matrix.getElement(stopX, stopY)) {
            stops.push_back({p->element->type, stopX, stopY});
        }
        // The landing cell may have been filled while the particle passed through it.
        if (!matrix.setElement(static_cast<int>(traced.x), static_cast<int>(traced.y), p->element)) {
            // An element the grid refused is deleted here, because nothing else owns it any more.
            delete p->element;
        }
        delete p;
        it = particles.erase(it);
    }
}

void CellParticleSystem::clear()
{
    for (CellParticle* p : particles) {
        delete p->element;
        delete p;
    }
    particles.clear();
}

void CellParticleSystem::sprayLava(CellularMatrix& grid, AEVec2 origin, AEVec2 velocity)
{
    AEVec2 direction;
    // The spawn point lies 20 px ahead of the origin along the shot and is clamped inside the
    // grid's pixel area. From origin (100,50) with velocity (30,40), the direction is (0.6,0.8)
    // and the spawn point (112,66). That velocity scales to (9,12), and each of the five drops
    // gets up to ±10 added on each axis.
    AEVec2Normalize(&direction, &velocity);
    AEVec2 spawnPos;
    AEVec2ScaleAdd(&spawnPos, &direction, &origin, sprayOffset);
    spawnPos.x = AEClamp(spawnPos.x, 0.0f, static_cast<float>(grid.getWidthPx()) - 1.0f);
    spawnPos.y = AEClamp(spawnPos.y, 0.0f, static_cast<float>(grid.getHeightPx()) - 1.0f);
    // Pixel to cell is a division by the cell size, truncated.
    const int cellX = static_cast<int>(spawnPos.x / cellSize);
    const int cellY = static_cast<int>(spawnPos.y / cellSize);
    AEVec2 scaledVelocity;
    AEVec2Scale(&scaledVelocity, &velocity, spraySpeedScale);
    for (int i = 0; i < sprayCount; ++i) {
        int colour = randomColour(palette::lava);
        // The element keeps the pixel position until it lands and the grid gives it its cell.
        auto* lava = new Lava(static_cast<int>(spawnPos.x), static_cast<int>(spawnPos.y), 0, colour,
                              false);
        float jitterX = randomFloat(-sprayJitter, sprayJitter);
        float jitterY = randomFloat(-sprayJitter, sprayJitter);
        addParticle(lava, cellX, cellY,
                    {scaledVelocity.x + jitterX, scaledVelocity.y + jitterY});
    }
}
