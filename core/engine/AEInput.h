// Keyboard and mouse state, keyed by Windows virtual-key codes.
#pragma once

#include "AETypes.h"

enum : u8 {
    AEVK_LBUTTON = 1,
    AEVK_RBUTTON = 2,
    AEVK_ESCAPE = 27,
    AEVK_SPACE = 32,
    AEVK_0 = 48,
    AEVK_A = 65,
    AEVK_F3 = 114,
    AEVK_F11 = 122,
};

// The key or button is held.
bool AEInputCheckCurr(u8 key);
// The key or button went down in this frame.
bool AEInputCheckTriggered(u8 key);
// The keys that went down in this frame are reported as gone down in the next frame too. The frame
// loop calls it for a frame that ran no fixed step, so a quick click is never lost.
void AEInputKeepTriggers();
// The keys that went down in this frame have been handled: they no longer count as gone down.
void AEInputClearTriggers();
// The cursor in logical window pixels: origin top-left, y down, 0..1439 x 0..899.
void AEInputGetCursorPosition(s32* x, s32* y);
// The key or button went down in this frame itself: a press carried on from an earlier frame does
// not count. The frame loop reads its own keys (F3, '5') with it, so that it sees each press once.
bool AEInputCheckNewlyTriggered(u8 key);
