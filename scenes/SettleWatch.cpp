#include "scenes/SettleWatch.h"
#include "scenes/WorldStage.h"

namespace {

constexpr int stepsBetweenLooks = 180;
// A settled world still flickers where resting liquids meet: some fifty cells in three seconds,
// where a world still draining changes hundreds.
constexpr int mostChangesWhenSettled = 100;

} // namespace

bool SettleWatch::settled(const CellularMatrix& grid)
{
    if (++stepsSinceLook < stepsBetweenLooks) {
        return false;
    }
    stepsSinceLook = 0;
    std::vector<uint32_t> colours;
    colours.reserve(static_cast<size_t>(grid.getRows()) * static_cast<size_t>(grid.getCols()));
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            colours.push_back(cellColour(grid, x, y));
        }
    }
    bool firstLook = lastColours.size() != colours.size();
    int changes = 0;
    for (size_t i = 0; !firstLook && i < colours.size(); ++i) {
        changes += colours[i] != lastColours[i] ? 1 : 0;
    }
    lastColours = std::move(colours);
    return !firstLook && changes <= mostChangesWhenSettled;
}

void SettleWatch::reset()
{
    stepsSinceLook = 0;
    lastColours.clear();
}
