/*
 * A function-local singleton that counts the steps owed to a frozen world.
 */
#include "core/WorldClock.h"

WorldClock& WorldClock::instance()
{
    static WorldClock clock;
    return clock;
}

void WorldClock::toggleFreeze()
{
    isFrozen = !isFrozen;
    // Freezing and thawing both forget owed steps, so old presses never replay.
    requestedSteps = 0;
}

void WorldClock::requestStep()
{
    if (isFrozen) {
        ++requestedSteps;
    }
}

bool WorldClock::takeStep()
{
    if (!isFrozen) {
        return true;
    }
    if (requestedSteps == 0) {
        return false;
    }
    --requestedSteps;
    return true;
}

void WorldClock::reset()
{
    isFrozen = false;
    requestedSteps = 0;
}
