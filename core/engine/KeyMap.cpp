#include "KeyMap.h"

namespace {

struct Range {
    s32 firstScancode;
    s32 lastScancode;
    u8 firstVirtualKey;
};

// USB HID usage ids on the left, Windows virtual-key codes on the right.
constexpr Range ranges[] = {
    {4, 29, 'A'},   // A-Z
    {30, 38, '1'},  // number row 1-9
    {39, 39, '0'},
    {40, 40, 13},   // Enter
    {41, 41, 27},   // Escape
    {42, 42, 8},    // Backspace
    {43, 43, 9},    // Tab
    {44, 44, ' '},
    {45, 45, 189},  // -
    {46, 46, 187},  // =
    {47, 47, 219},  // [
    {48, 48, 221},  // ]
    {49, 49, 220},  // backslash
    {51, 51, 186},  // ;
    {52, 52, 222},  // '
    {53, 53, 192},  // `
    {54, 54, 188},  // ,
    {55, 55, 190},  // .
    {56, 56, 191},  // /
    {57, 57, 20},   // Caps Lock
    {58, 69, 112},  // F1-F12
    {72, 72, 19},   // Pause
    {73, 73, 45},   // Insert
    {74, 74, 36},   // Home
    {75, 75, 33},   // Page Up
    {76, 76, 46},   // Delete
    {77, 77, 35},   // End
    {78, 78, 34},   // Page Down
    {79, 79, 39},   // Right
    {80, 80, 37},   // Left
    {81, 81, 40},   // Down
    {82, 82, 38},   // Up
    {84, 84, 111},  // keypad /
    {85, 85, 106},  // keypad *
    {86, 86, 109},  // keypad -
    {87, 87, 107},  // keypad +
    {88, 88, 13},   // keypad Enter
    {89, 97, '1'},  // keypad 1-9 count as digits, as the game reads them
    {98, 98, '0'},  // keypad 0
    {99, 99, 110},  // keypad .
    {224, 224, 17}, // left Ctrl
    {225, 225, 16}, // left Shift
    {226, 226, 18}, // left Alt
    {228, 228, 17}, // right Ctrl
    {229, 229, 16}, // right Shift
    {230, 230, 18}, // right Alt
};

} // namespace

u8 KeyMap::virtualKeyFromScancode(s32 scancode)
{
    for (const Range& range : ranges) {
        if (scancode >= range.firstScancode && scancode <= range.lastScancode) {
            return static_cast<u8>(range.firstVirtualKey + (scancode - range.firstScancode));
        }
    }
    return 0;
}

u8 KeyMap::virtualKeyFromMouseButton(s32 button)
{
    switch (button) {
    case 1:
        return 1; // left
    case 2:
        return 4; // middle
    case 3:
        return 2; // right
    case 4:
        return 5; // first extra button
    case 5:
        return 6; // second extra button
    default:
        return 0;
    }
}
