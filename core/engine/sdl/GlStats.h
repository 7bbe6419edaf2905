// What the GL backend did, for the benchmarks: draw calls per frame and texture object names.
#pragma once

#include "core/engine/AEGraphics.h"
#include "core/engine/AETypes.h"

// GL draw calls issued in the frame now being built, and in the last finished frame.
int glDrawCallsThisFrame();
int glDrawCallsLastFrame();
// Issues the pending batch now, as the end of the frame would.
void glFlushBatch();
// The GL texture object behind a handle; 0 for null.
u32 glTextureName(const AEGfxTexture* texture);
