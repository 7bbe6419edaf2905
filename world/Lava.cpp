/*
 * Lava moves in one of two modes: cellular flow under lavaRules, or pooled flow. update claims the
 * cell's turn first. In pooled flow, updatePooled repeats pooledStep until a step is done, the
 * cell is gone, or the PooledRun bound stops it, and only then counts the update in flowCount.
 */
#include "world/Lava.h"

#include "core/Random.h"
#include "world/Neighbourhood.h"

namespace {

constexpr Liquid::FlowRules lavaRules = {
    .goOnDraw = 4,
    .wanderLimit = 50,
    .wanderGoOnDraw = 10,
    .forgetsWanderOnFall = true,
    .sinksThroughHigherTypes = false,
    .sidewaysFromFirstSide = false,
};
// Pooled lava tries to flow aside only once in this many updates; otherwise it only falls.
constexpr int asideInterval = 6;
constexpr int pooledUnitColour = 27;
constexpr int pooledFullColour = 29;

} // namespace

Lava::Lava(int x, int y, int meshIndex, int colourIndex, bool pooled)
    : Liquid(ElementType::Lava, x, y, meshIndex, colourIndex, pooled),
      flowRight(randomInt(0, 1) == 1)
{
}

void Lava::update(Neighbourhood& cells, double)
{
    if (!cells.takeTurn(x, y)) {
        return;
    }
    if (pooled) {
        updatePooled(cells);
    } else {
        flowCellular(cells, lavaRules);
    }
}

void Lava::updatePooled(Neighbourhood& cells)
{
    PooledRun run(*this, cells);
    do {
        Step result = pooledStep(cells, level > 0);
        // Gone means a reaction deleted this cell, so neither lastStepDone nor flowCount may be
        // touched.
        if (result == Step::Gone) {
            return;
        }
        lastStepDone = isDone(result);
    } while (!lastStepDone && run.allowsAnother(*this));
    ++flowCount;
}

Liquid::Step Lava::pooledStep(Neighbourhood& cells, bool spreading)
{
    if (std::optional<Step> below = lookBelow(cells)) {
        return *below;
    }
    if (flowCount < asideInterval) {
        return Step::Done;
    }
    // Updates with flowCount 0 to 5 only fall, and the seventh tries aside. Resetting here makes
    // any further step in that same run stop at the check above, so one run makes at most one
    // sideways move.
    flowCount = 0;
    return spreading ? spreadAside(cells, flowRight) : fallAside(cells, flowRight);
}

bool Lava::spreadStep(Neighbourhood& cells)
{
    return isDone(pooledStep(cells, true));
}

bool Lava::fallStep(Neighbourhood& cells)
{
    return isDone(pooledStep(cells, false));
}

void Lava::refreshLevelColour(Neighbourhood& cells)
{
    recolour(cells, level <= 0 ? pooledUnitColour : pooledFullColour);
}

Liquid* Lava::makeUnit(int x, int y)
{
    return new Lava(x, y, 0, pooledUnitColour, pooled);
}
