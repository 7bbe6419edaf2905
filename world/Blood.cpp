/*
 * Each step, blood waits for the neighbourhood to give its cell a turn. Pooled blood then stops.
 * Flowing blood advances its electric charge and moves with the flow rules below.
 */
#include "world/Blood.h"

#include "world/Neighbourhood.h"

namespace {

// Blood never hesitates and stops wandering for good after 11 sideways moves.
constexpr Liquid::FlowRules bloodRules = {
    .goOnDraw = 0,
    .wanderLimit = 10,
    .wanderGoOnDraw = 11,
    .forgetsWanderOnFall = false,
    .sinksThroughHigherTypes = true,
    .sidewaysFromFirstSide = true,
};

} // namespace

Blood::Blood(int x, int y, int meshIndex, int colourIndex, bool pooled)
    : Liquid(ElementType::Blood, x, y, meshIndex, colourIndex, pooled)
{
}

void Blood::update(Neighbourhood& cells, double dt)
{
    // A cell that was refused its turn does nothing this step, charge included.
    if (!cells.takeTurn(x, y)) {
        return;
    }
    if (pooled) {
        return;
    }
    electric.step(cells, x, y, dt);
    flowCellular(cells, bloodRules);
}

Liquid* Blood::makeUnit(int x, int y)
{
    // A new unit keeps this one's colour and pooled state, takes mesh 0 and starts with a fresh
    // charge of its own.
    return new Blood(x, y, 0, colourIndex, pooled);
}
