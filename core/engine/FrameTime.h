// The frame time the real backend reports. The headless backend reports whatever a test sets.
#pragma once

#include "AETypes.h"

// The real backend never reports a frame longer than this. A stall (a debugger, a dragged window,
// a slow disk) would otherwise come back as a long frame whose catch-up steps make the next frame
// long too, a spiral; capped, any stall costs at most 15 fixed steps of 1/60 s, and the simulation
// runs that much behind the clock instead.
constexpr f64 longestFrameTime = 0.25;

// The measured duration of the last frame, capped at longestFrameTime (and never negative).
constexpr f64 cappedFrameTime(f64 measuredSeconds)
{
    if (!(measuredSeconds > 0)) {
        return 0;
    }
    return measuredSeconds < longestFrameTime ? measuredSeconds : longestFrameTime;
}
