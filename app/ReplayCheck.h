// Checking a replay without a window, as fast as the machine steps.
#pragma once

#include <string>

// Plays the replay without a window and prints one line: how it ended and the world's final hash. 0
// when both match the recording, 1 when they do not (or its level is missing or changed), 2 when
// the file is damaged, cut short, foreign or of another format version.
int verifyReplay(const std::string& file);
