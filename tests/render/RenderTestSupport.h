// Helpers for the render tests: where a recorded draw puts points of its mesh on the screen.
#pragma once

#include "core/engine/headless/HeadlessControl.h"

inline AEVec2 mapped(const headless::DrawCall& call, AEVec2 point)
{
    AEVec2 out;
    AEMtx33MultVec(&out, &call.transform, &point);
    return out;
}
