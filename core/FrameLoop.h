// One pass of the frame loop: real time flows into an accumulator that is spent in fixed steps of
// 1/60 s. F3 freezes the game's world and '5' then advances it one step per press (WorldClock);
// the scenes themselves keep their fixed steps, so every screen still answers. The real backend
// reports at most 0.25 s per frame (core/engine/FrameTime.h), so a stall costs at most 15 steps;
// the headless backend reports the frame time a test sets, uncapped.
#pragma once

#include "core/engine/AEInput.h"

class FrameLoop final {
public:
    static constexpr float fixedStep = 1.0f / 60.0f;
    // The length of every step the scenes take, exactly: a recorded attempt steps by it whether it
    // is played live, in a test or checked without a window.
    static constexpr double stepSeconds = 1.0 / 60.0;
    static constexpr u8 debugToggleKey = AEVK_F3;
    static constexpr u8 singleStepKey = AEVK_5;

    // Runs one frame: fixed updates, one draw. Returns false once the window has gone (the pass
    // still runs to its end).
    bool runFrame();

    float stepAccumulator = 0.0f;
};
