// One play of a campaign level by the scripted player, through the game scene's real rules, from a
// fresh start: what the campaign tests measure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/campaign/ScriptedPlayer.h"

namespace campaign {

constexpr uint64_t defaultSeed = 2026;
constexpr int mostHeartsLost = 3;

// How one play of a level ended.
struct Outcome {
    bool won = false; // left by the exit, every enemy dead, at most mostHeartsLost hearts lost
    bool died = false;
    int heartsLost = 0;
    int enemiesLeft = 0;
    int shots = 0;
    double seconds = 0;
    std::string summary;
};

enum class Manner { Careful, Careless };

// Plays level (1 to 6) along route from seed, for at most four minutes.
Outcome play(int level, uint64_t seed, const std::vector<Waypoint>& route,
             Manner manner = Manner::Careful);

// The route of level (1 to 6), from tools/levels; a malformed one fails the test.
std::vector<Waypoint> routeOf(int level);

} // namespace campaign
