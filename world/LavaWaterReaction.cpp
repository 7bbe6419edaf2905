/*
 * Turns a meeting of lava and water into two stones and, for pooled liquids, adds steam above
 * them. turnToStone deletes both liquids and fills both cells with stone in random stone colours.
 * It then searches each column upward, within the update's reach, for the first empty row and
 * places a new steam cell there.
 */
#include "world/LavaWaterReaction.h"

#include <algorithm>
#include <optional>

#include "core/Random.h"
#include "core/SoundCues.h"
#include "world/Liquid.h"
#include "world/Neighbourhood.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/WorldSize.h"

namespace {

// Row of the first empty cell at or above (x, y), looked for no farther up than the update's
// reach; none when the column is full that far.
std::optional<int> firstEmptyRowAbove(const Neighbourhood& cells, int x, int y)
{
    // Rows grow upward. For example, y 10 with reach 3 in a 150-row grid checks rows 10 to 13. Row
    // y itself already holds the new stone by the time this runs.
    const int limit = std::min(cells.getRows(), y + cells.reach() + 1);
    for (int row = y; row < limit; ++row) {
        if (!cells.getElement(x, row)) {
            return row;
        }
    }
    return std::nullopt;
}

void placeSteam(Neighbourhood& cells, int x, std::optional<int> y)
{
    if (y && cells.inBounds(x, *y) && !cells.getElement(x, *y)) {
        cells.setElement(x, *y, new Steam(x, *y, 0, Steam::newColour));
    }
}

} // namespace

void turnToStone(Neighbourhood& cells, Liquid* cell, int dx, int dy)
{
    // These values are copied before the delete, since the cell must not be read once it is freed.
    const bool wasPooled = cell->pooled;
    const int ownX = cell->x;
    const int ownY = cell->y;
    const int partnerX = ownX + dx;
    const int partnerY = ownY + dy;

    postSound(SoundEffect::Hiss, world::cellCentre(ownX, ownY));
    delete cell;
    cells.placeElement(ownX, ownY, nullptr);
    delete cells.getElement(partnerX, partnerY);
    cells.placeElement(partnerX, partnerY, nullptr);

    const int partnerColour = randomColour(palette::stone);
    cells.setElement(partnerX, partnerY, new Stone(partnerX, partnerY, 0, partnerColour));
    const int ownColour = randomColour(palette::stone);
    cells.setElement(ownX, ownY, new Stone(ownX, ownY, 0, ownColour));
    if (!wasPooled) {
        return;
    }
    const std::optional<int> ownSteamRow = firstEmptyRowAbove(cells, ownX, ownY);
    const std::optional<int> partnerSteamRow = firstEmptyRowAbove(cells, partnerX, partnerY);
    placeSteam(cells, ownX, ownSteamRow);
    placeSteam(cells, partnerX, partnerSteamRow);
}
