#include "scenes/LevelLoadouts.h"

namespace {

constexpr Loadout levelLoadouts[levelCount] = {
    {NormalPistol, -1}, {NormalPistol, RocketPistol}, {TazerPistol, -1},
    {LaserPistol, NormalPistol}, {NormalPistol, -1}, {LavaPistol, -1},
};

} // namespace

Loadout levelLoadout(int levelIndex)
{
    if (levelIndex < 0 || levelIndex >= levelCount) {
        return Loadout{};
    }
    return levelLoadouts[levelIndex];
}
