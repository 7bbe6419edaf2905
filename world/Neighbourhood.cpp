/*
 * Reports a cell beyond an update's reach on standard error, then aborts the process.
 */
#include "world/Neighbourhood.h"

#include <iostream>

void refuseReach(int x, int y, int originX, int originY, int reach)
{
    std::cerr << "cell (" << x << ", " << y << ") lies beyond the reach " << reach << " of the update at ("
              << originX << ", " << originY << ")\n";
    std::abort();
}
