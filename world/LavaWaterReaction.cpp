#include "world/LavaWaterReaction.h"

#include <algorithm>

#include "world/CellularMatrix.h"
#include "world/Liquid.h"
#include "world/Random.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/ThreadPool.h"

namespace {

// Row of the first empty cell at or above (x, y); rows() when the column is full to the top.
// On worker threads it gives up (returns rows()) past the reach a worker may touch.
int firstEmptyRowAbove(const CellularMatrix& matrix, int x, int y)
{
    const bool onWorker = ThreadPool::currentWorkerIndex() >= 0;
    int limit = onWorker ? std::min(matrix.getRows(), y + CellularMatrix::workerReach + 1)
                         : matrix.getRows();
    for (int row = y; row < limit; ++row) {
        if (!matrix.getElement(x, row)) {
            return row;
        }
    }
    return matrix.getRows();
}

void placeSteam(CellularMatrix& matrix, int x, int y)
{
    if (matrix.inBounds(x, y) && !matrix.getElement(x, y)) {
        matrix.setElement(x, y, new Steam(x, y, 0, Steam::newColour));
    }
}

} // namespace

void turnToStone(CellularMatrix& matrix, Liquid* cell, int dx, int dy)
{
    const bool wasPooled = cell->pooled;
    const int ownX = cell->x;
    const int ownY = cell->y;
    const int partnerX = ownX + dx;
    const int partnerY = ownY + dy;

    delete cell;
    matrix.placeElement(ownX, ownY, nullptr);
    delete matrix.getElement(partnerX, partnerY);
    matrix.placeElement(partnerX, partnerY, nullptr);

    const int partnerColour = randomColour(palette::stone);
    matrix.setElement(partnerX, partnerY, new Stone(partnerX, partnerY, 0, partnerColour));
    const int ownColour = randomColour(palette::stone);
    matrix.setElement(ownX, ownY, new Stone(ownX, ownY, 0, ownColour));
    if (!wasPooled) {
        return;
    }
    int ownSteamRow = firstEmptyRowAbove(matrix, ownX, ownY);
    int partnerSteamRow = firstEmptyRowAbove(matrix, partnerX, partnerY);
    placeSteam(matrix, ownX, ownSteamRow);
    placeSteam(matrix, partnerX, partnerSteamRow);
}
