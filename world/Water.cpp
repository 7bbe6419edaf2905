#include "world/Water.h"

#include "world/CellularMatrix.h"
#include "world/Random.h"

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

void Water::update(CellularMatrix& matrix, double dt)
{
    if (!matrix.takeTurn(x, y)) {
        return;
    }
    if (pooled) {
        updatePooled(matrix);
        return;
    }
    updateCharge(matrix, dt);
    flowCellular(matrix, waterRules);
}

void Water::updateCharge(CellularMatrix& matrix, double dt)
{
    if (electric.idle()) {
        return;
    }
    switch (electric.step(matrix, x, y, dt)) {
    case ElectricCharge::Event::Discharged:
        recolour(matrix, randomColour(palette::water));
        break;
    case ElectricCharge::Event::Relayed:
        recolour(matrix, randomColour(palette::chargedWater));
        break;
    case ElectricCharge::Event::None:
        break;
    }
}

void Water::updatePooled(CellularMatrix& matrix)
{
    PooledRun run(*this);
    do {
        if (flowCount > flowRedrawSteps) {
            flowCount = 0;
            flowRight = randomInt(0, 1) == 1;
        }
        ++flowCount;
        Step result = pooledStep(matrix, level > 0);
        if (result == Step::Gone) {
            return;
        }
        lastStepDone = isDone(result);
    } while (!lastStepDone && run.allowsAnother(*this));
}

Liquid::Step Water::pooledStep(CellularMatrix& matrix, bool spreading)
{
    if (std::optional<Step> below = lookBelow(matrix)) {
        return *below;
    }
    return spreading ? spreadAside(matrix, flowRight) : fallAside(matrix, flowRight);
}

bool Water::spreadStep(CellularMatrix& matrix)
{
    return isDone(pooledStep(matrix, true));
}

bool Water::fallStep(CellularMatrix& matrix)
{
    return isDone(pooledStep(matrix, false));
}

void Water::refreshLevelColour(CellularMatrix& matrix)
{
    recolour(matrix, level <= 0 ? pooledUnitColour : pooledFullColour);
}

Liquid* Water::makeUnit(int x, int y)
{
    return new Water(x, y, 0, pooledUnitColour, pooled);
}
