// Translates the platform's key scancodes and mouse buttons into Windows virtual-key codes.
#pragma once

#include <string>

#include "AETypes.h"

class KeyMap {
public:
    // scancode: a USB HID keyboard usage id, which is what SDL scancodes are. 0 when unmapped.
    static u8 virtualKeyFromScancode(s32 scancode);
    // button: 1 left, 2 middle, 3 right (SDL's numbering). 0 when unmapped.
    static u8 virtualKeyFromMouseButton(s32 button);

    // A key's name as SDL names it ("A", "Space", "Left Shift", "Keypad +"), or the mouse button's
    // ("Mouse Left"), as players read and write them in settings.txt. Empty for codes with none.
    static std::string keyName(u8 key);
    // The code a name stands for, whatever its case; the right-hand Shift, Ctrl and Alt count as
    // the left ones. 0 for an unknown name.
    static u8 keyFromName(const std::string& name);
};
