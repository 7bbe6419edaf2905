/*
 * Builds the per-level loadout table from an included list at compile time. The static_assert
 * stops any build whose table length differs from levelCount.
 */
#include "scenes/LevelLoadouts.h"

#include <iterator>

namespace {

constexpr int NoPistol = -1;

constexpr Loadout levelLoadouts[] = {
#define LEVEL_LOADOUT(left, right) Loadout{left, right},
#include "scenes/LevelLoadoutTable.inc"
#undef LEVEL_LOADOUT
};
static_assert(std::size(levelLoadouts) == levelCount, "one loadout for every level");

} // namespace

Loadout levelLoadout(int levelIndex)
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        // An index outside the table gets a default Loadout.
        return Loadout{};
    }
    return levelLoadouts[levelIndex];
}
