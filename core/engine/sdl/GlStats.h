// What the GL backend did, for the benchmarks: draw calls per frame and texture object names.
#pragma once

#include "core/engine/AEGraphics.h"
#include "core/engine/AETypes.h"

// GL draw calls issued in the frame now being built, and in the last finished frame.
int glDrawCallsThisFrame();
int glDrawCallsLastFrame();
// CPU time the calling thread spent in GL calls that draw batches in the frame now being built:
// what the driver costs, apart from the engine's own batching.
f64 glSubmitSecondsThisFrame();
// The calling thread's CPU time, on the clock glSubmitSecondsThisFrame uses.
f64 glThreadCpuSeconds();
// Issues the pending batch now, as the end of the frame would.
void glFlushBatch();
// The GL texture object behind a handle; 0 for null.
u32 glTextureName(const AEGfxTexture* texture);
