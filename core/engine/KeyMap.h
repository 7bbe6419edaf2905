// Translates the platform's key scancodes and mouse buttons into Windows virtual-key codes.
#pragma once

#include "AETypes.h"

class KeyMap {
public:
    // scancode: a USB HID keyboard usage id, which is what SDL scancodes are. 0 when unmapped.
    static u8 virtualKeyFromScancode(s32 scancode);
    // button: 1 left, 2 middle, 3 right (SDL's numbering). 0 when unmapped.
    static u8 virtualKeyFromMouseButton(s32 button);
};
