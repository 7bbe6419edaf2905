/*
 * Builds two tables from the same LevelLoadoutTable.inc rows, one of pistol loadouts and one of
 * titles, so index k in both belongs to level k. It hands entries out by index, with a fallback
 * outside 0 to levelCount - 1.
 */
#include "level/LevelLoadouts.h"

#include <iterator>

namespace {

constexpr int NoPistol = -1;

constexpr Loadout levelLoadouts[] = {
#define LEVEL_LOADOUT(left, right, title) Loadout{left, right},
#include "level/LevelLoadoutTable.inc"
#undef LEVEL_LOADOUT
};
// A table whose row count differs from levelCount fails to compile.
static_assert(std::size(levelLoadouts) == levelCount, "one loadout for every level");

constexpr const char* levelTitles[] = {
#define LEVEL_LOADOUT(left, right, title) title,
#include "level/LevelLoadoutTable.inc"
#undef LEVEL_LOADOUT
};

} // namespace

Loadout levelLoadout(int levelIndex)
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        return Loadout{};
    }
    return levelLoadouts[levelIndex];
}

const char* levelTitle(int levelIndex)
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        return "";
    }
    return levelTitles[levelIndex];
}
