/*
 * Water takes at most one turn per tick. Free water first steps any electric charge, then flows by
 * the shared cellular rules. Pooled water instead runs repeated steps, each looking below first
 * and then spreading or falling toward its preferred side, until a step is done or the run allows
 * no more.
 */
#include "world/Water.h"

#include "core/Random.h"
#include "render/Palette.h"
#include "world/Neighbourhood.h"

namespace {

constexpr Liquid::FlowRules waterRules = {
    .goOnDraw = 1,
    .wanderLimit = 75,
    .wanderGoOnDraw = 9,
    .forgetsWanderOnFall = true,
    .sinksThroughHigherTypes = false,
    .sidewaysFromFirstSide = false,
};
// A pooled water cell picks its preferred side afresh after this many steps.
constexpr int flowRedrawSteps = 50;
constexpr int pooledUnitColour = 20;
constexpr int pooledFullColour = 19;

} // namespace

Water::Water(int x, int y, int meshIndex, int colourIndex, bool pooled)
    : Liquid(ElementType::Water, x, y, meshIndex, colourIndex, pooled),
      flowRight(randomInt(0, 1) == 1)
{
}

void Water::update(Neighbourhood& cells, double dt)
{
    if (!cells.takeTurn(x, y)) {
        return;
    }
    if (pooled) {
        updatePooled(cells);
        return;
    }
    updateCharge(cells, dt);
    flowCellular(cells, waterRules);
}

void Water::updateCharge(Neighbourhood& cells, double dt)
{
    if (electric.idle()) {
        return;
    }
    // A discharge recolours the cell with a random shade of plain water, and a relay with a random
    // shade of charged water.
    switch (electric.step(cells, x, y, dt)) {
    case ElectricCharge::Event::Discharged:
        recolour(cells, randomColour(palette::water));
        break;
    case ElectricCharge::Event::Relayed:
        recolour(cells, randomColour(palette::chargedWater));
        break;
    case ElectricCharge::Event::None:
        break;
    }
}

void Water::updatePooled(Neighbourhood& cells)
{
    PooledRun run(*this, cells);
    do {
        // The side is first redrawn on the 52nd step and then every 51 steps, counted whether or
        // not the cell moves.
        if (flowCount > flowRedrawSteps) {
            flowCount = 0;
            flowRight = randomInt(0, 1) == 1;
        }
        ++flowCount;
        Step result = pooledStep(cells, level > 0);
        // Gone ends the run at once, before lastStepDone or the run are touched again.
        if (result == Step::Gone) {
            return;
        }
        lastStepDone = isDone(result);
    } while (!lastStepDone && run.allowsAnother(*this));
}

Liquid::Step Water::pooledStep(Neighbourhood& cells, bool spreading)
{
    // A result from the cell below always takes precedence over a sideways move.
    if (std::optional<Step> below = lookBelow(cells)) {
        return *below;
    }
    return spreading ? spreadAside(cells, flowRight) : fallAside(cells, flowRight);
}

// spreadStep and fallStep both go through pooledStep; they differ only in whether the sideways
// move spreads or falls.
bool Water::spreadStep(Neighbourhood& cells)
{
    return isDone(pooledStep(cells, true));
}

bool Water::fallStep(Neighbourhood& cells)
{
    return isDone(pooledStep(cells, false));
}

void Water::refreshLevelColour(Neighbourhood& cells)
{
    recolour(cells, level <= 0 ? pooledUnitColour : pooledFullColour);
}

Liquid* Water::makeUnit(int x, int y)
{
    // A new unit copies this cell's pooled flag, starts in the unit colour and draws its own side.
    return new Water(x, y, 0, pooledUnitColour, pooled);
}
