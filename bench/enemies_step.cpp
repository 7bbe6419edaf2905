// The enemies' heaviest steps: the black hole eating a disc of cells, and a worm bursting into 750
// cell particles.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/BluePlayer.h"
#include "objects/MageEnemy.h"
#include "objects/WormEnemy.h"
#include "render/Renderer.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

namespace {

constexpr double dt = 1.0 / 60.0;

struct Level {
    Level()
    {
        headless::reset();
        Renderer::instance().init();
        grid.init(1440, 900, 6);
        objects.push_back(new BluePlayer({720, 450}));
    }
    ~Level()
    {
        for (GameObject* object : objects) {
            delete object;
        }
    }
    // Puts stone into every empty cell of the rectangle.
    void refill(int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!grid.getElement(x, y)) {
                    grid.setElement(x, y, new Stone(x, y, 0, 0));
                }
            }
        }
    }

    CellularMatrix grid;
    CellParticleSystem particles;
    ObjectList objects;
};

// A mage casting its black hole around a player in the middle of a stone field; the field is
// refilled (untimed) before every step so each step eats a full disc.
void BM_BlackHoleStepInStone(benchmark::State& state)
{
    Level level;
    MageEnemy mage({420, 450});
    mage.spell = MageSpell::BlackHole;
    MageEnemy::resetSharedState();
    for (auto _ : state) {
        state.PauseTiming();
        level.refill(90, 150, 45, 105);
        mage.spellTimer = 0;
        mage.spellPosition = {720, 450};
        state.ResumeTiming();
        mage.special(level.objects, level.particles, level.grid, static_cast<float>(dt));
    }
}
BENCHMARK(BM_BlackHoleStepInStone);

// The same step where the hole has already eaten everything: the cost of visiting its cells.
void BM_BlackHoleStepInAir(benchmark::State& state)
{
    Level level;
    MageEnemy mage({420, 450});
    mage.spell = MageSpell::BlackHole;
    MageEnemy::resetSharedState();
    for (auto _ : state) {
        mage.spellTimer = 0;
        mage.spellPosition = {720.4f, 450.3f};
        mage.special(level.objects, level.particles, level.grid, static_cast<float>(dt));
    }
}
BENCHMARK(BM_BlackHoleStepInAir);

// For comparison: visiting all 151 x 151 pixel points of the disc one by one.
void BM_BlackHolePointByPoint(benchmark::State& state)
{
    Level level;
    AEVec2 centre{720.4f, 450.3f};
    for (auto _ : state) {
        for (int dy = -75; dy <= 75; ++dy) {
            for (int dx = -75; dx <= 75; ++dx) {
                if (dx * dx + dy * dy > 5625) {
                    continue;
                }
                int x = level.grid.toCellX(centre.x + static_cast<float>(dx));
                int y = level.grid.toCellY(centre.y + static_cast<float>(dy));
                if (level.grid.inBounds(x, y)) {
                    delete level.grid.getElement(x, y);
                    level.grid.placeElement(x, y, nullptr);
                }
            }
        }
    }
}
BENCHMARK(BM_BlackHolePointByPoint);

// The update in which a worm dies: 25 segments burst into 30 particles each.
void BM_WormDeathStep(benchmark::State& state)
{
    Level level;
    for (auto _ : state) {
        state.PauseTiming();
        level.particles.clear();
        WormEnemy::resetSharedTimer();
        WormEnemy worm({700, 800});
        worm.hp = 0;
        worm.updateBounds();
        state.ResumeTiming();
        worm.update(dt, level.objects, level.particles, level.grid);
    }
    state.counters["particles"] = static_cast<double>(level.particles.getParticles().size());
}
BENCHMARK(BM_WormDeathStep);

// The particle step right after a worm's death, with all 750 particles in flight.
void BM_ParticlesAfterWormDeath(benchmark::State& state)
{
    Level level;
    for (auto _ : state) {
        state.PauseTiming();
        level.particles.clear();
        level.grid.clear();
        WormEnemy worm({700, 800});
        worm.hp = 0;
        worm.updateBounds();
        worm.update(dt, level.objects, level.particles, level.grid);
        state.ResumeTiming();
        level.particles.update(level.grid, dt);
    }
}
BENCHMARK(BM_ParticlesAfterWormDeath);

} // namespace

GRAINFIRE_BENCHMARK_MAIN()
