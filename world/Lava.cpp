#include "world/Lava.h"

#include "world/CellularMatrix.h"
#include "world/Random.h"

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

void Lava::update(CellularMatrix& matrix, double)
{
    if (!matrix.takeTurn(x, y)) {
        return;
    }
    if (pooled) {
        updatePooled(matrix);
    } else {
        flowCellular(matrix, lavaRules);
    }
}

void Lava::updatePooled(CellularMatrix& matrix)
{
    PooledRun run(*this);
    do {
        Step result = pooledStep(matrix, level > 0);
        if (result == Step::Gone) {
            return;
        }
        lastStepDone = isDone(result);
    } while (!lastStepDone && run.allowsAnother(*this));
    ++flowCount;
}

Liquid::Step Lava::pooledStep(CellularMatrix& matrix, bool spreading)
{
    if (std::optional<Step> below = lookBelow(matrix)) {
        return *below;
    }
    if (flowCount < asideInterval) {
        return Step::Done;
    }
    flowCount = 0;
    return spreading ? spreadAside(matrix, flowRight) : fallAside(matrix, flowRight);
}

bool Lava::spreadStep(CellularMatrix& matrix)
{
    return isDone(pooledStep(matrix, true));
}

bool Lava::fallStep(CellularMatrix& matrix)
{
    return isDone(pooledStep(matrix, false));
}

void Lava::refreshLevelColour(CellularMatrix& matrix)
{
    recolour(matrix, level <= 0 ? pooledUnitColour : pooledFullColour);
}

Liquid* Lava::makeUnit(int x, int y)
{
    return new Lava(x, y, 0, pooledUnitColour, pooled);
}
