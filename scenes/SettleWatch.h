// Tells when a world has come to rest: every few seconds it compares the grid's colours with the
// ones it saw last time, and a world in which hardly a cell changed meanwhile has settled.
#pragma once

#include <cstdint>
#include <vector>

#include "world/CellularMatrix.h"

class SettleWatch final {
public:
    // Called once per fixed step; true in the step in which the world is found settled.
    bool settled(const CellularMatrix& grid);
    // Forgets what it saw, for a world that starts again.
    void reset();

private:
    int stepsSinceLook = 0;
    std::vector<uint32_t> lastColours;
};
