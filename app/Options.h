// The choices a player makes on the command line: what the game starts with and in which window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/Weapons.h"

struct Options {
    enum class Start { MainMenu, Level, LevelFile, Replay, Help, Version };

    Start start = Start::MainMenu;
    int level = 1; // 1 to levelCount, for Start::Level
    std::string levelFile; // absolute, for Start::LevelFile
    std::string replayFile; // absolute, for Start::Replay
    // With --replay: check the replay without a window instead of watching it.
    bool verify = false;
    // The pistols for --play, given by --weapons; otherwise the level's own settings have them.
    std::optional<Loadout> loadout;
    // Given by --windowed or --fullscreen; otherwise the window opens as the player last left it.
    std::optional<bool> fullscreen;
    // The course of every random draw; without one the game takes a seed from the clock.
    std::optional<uint64_t> seed;
};

struct ParsedOptions {
    Options options;
    // Empty when the arguments were good; otherwise one line naming the bad one.
    std::string error;
};

// The arguments after the program's name.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// The short usage, several lines, each ending in a newline.
const char* optionsUsage();
