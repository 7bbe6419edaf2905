// One attempt at a level as a run of steps: the level, the seed its world drew from, the pistols,
// the player's actions of every step and how the attempt ended. From these the game plays the
// attempt again exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/PlayerActions.h"
#include "objects/Weapons.h"

// The world is hashed at every checkpoint, so a replay that departs from its recording can say
// about when it did.
constexpr int replayCheckpointSteps = 60;

struct ReplayHeader {
    std::string gameVersion;
    // 1 to levelCount for a level of the campaign; 0 for a level file of the player's own.
    int levelNumber = 0;
    // The level file's own name, without its folder; empty for the campaign.
    std::string levelName;
    uint64_t levelHash = 0; // of the level file's bytes
    uint64_t seed = 0;
    Loadout loadout;
};

enum class ReplayEnd : uint8_t { Won = 0, Died = 1, Left = 2 };

struct ReplayOutcome {
    ReplayEnd end = ReplayEnd::Left;
    int steps = 0;
    int heartsLeft = 0;
    uint64_t worldHash = 0;
};

struct Replay {
    ReplayHeader header;
    std::vector<PlayerActions> steps;
    // The world's hash after every replayCheckpointSteps steps.
    std::vector<uint32_t> checkpoints;
    ReplayOutcome outcome;
};

// The version of the game that records.
const char* gameVersion();
// The hash a header keeps of a level file's bytes; 0 when it cannot be read.
uint64_t levelFileHash(const std::string& path);

// "won", "died" or "left".
const char* replayEndName(ReplayEnd end);
// "won after 812 steps with 4 hearts, world 0123456789abcdef"
std::string describeOutcome(const ReplayOutcome& outcome);
