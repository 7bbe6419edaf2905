/*
 * Translates between platform input codes, engine key codes and key names. A scancode is looked up
 * in a table of ranges, each mapping consecutive scancodes onto consecutive engine codes; mouse
 * buttons go through a switch. keyName names letters and digits by their own character, computes
 * F1 to F12, and looks the rest up in a table. keyFromName runs the other way by trying the name
 * of every code, then the right-hand modifier names, all without regard to case.
 */
#include "KeyMap.h"

#include <cctype>

#include "AEInput.h"

namespace {

// Inclusive scancode range; scancode s in it maps to firstVirtualKey + (s - firstScancode).
struct Range {
    s32 firstScancode;
    s32 lastScancode;
    u8 firstVirtualKey;
};

// USB HID usage ids on the left, the engine's key codes on the right.
constexpr Range ranges[] = {
    {4, 29, AEVK_A}, // A-Z
    {30, 38, AEVK_1}, // number row 1-9
    {39, 39, AEVK_0},
    {40, 40, AEVK_RETURN},
    {41, 41, AEVK_ESCAPE},
    {42, 42, AEVK_BACK},
    {43, 43, AEVK_TAB},
    {44, 44, AEVK_SPACE},
    {45, 45, AEVK_MINUS},
    {46, 46, AEVK_EQUALS},
    {47, 47, AEVK_LBRACKET},
    {48, 48, AEVK_RBRACKET},
    {49, 49, AEVK_BACKSLASH},
    {51, 51, AEVK_SEMICOLON},
    {52, 52, AEVK_QUOTE},
    {53, 53, AEVK_BACKQUOTE},
    {54, 54, AEVK_COMMA},
    {55, 55, AEVK_PERIOD},
    {56, 56, AEVK_SLASH},
    {57, 57, AEVK_CAPSLOCK},
    {58, 69, AEVK_F1}, // F1-F12
    {72, 72, AEVK_PAUSE},
    {73, 73, AEVK_INSERT},
    {74, 74, AEVK_HOME},
    {75, 75, AEVK_PAGEUP},
    {76, 76, AEVK_DELETE},
    {77, 77, AEVK_END},
    {78, 78, AEVK_PAGEDOWN},
    {79, 79, AEVK_RIGHT},
    {80, 80, AEVK_LEFT},
    {81, 81, AEVK_DOWN},
    {82, 82, AEVK_UP},
    {84, 84, AEVK_NUMPAD_DIVIDE},
    {85, 85, AEVK_NUMPAD_MULTIPLY},
    {86, 86, AEVK_NUMPAD_SUBTRACT},
    {87, 87, AEVK_NUMPAD_ADD},
    {88, 88, AEVK_RETURN}, // keypad Enter
    {89, 97, AEVK_1}, // keypad 1-9 count as digits, as the game reads them
    {98, 98, AEVK_0}, // keypad 0
    {99, 99, AEVK_NUMPAD_DECIMAL},
    {224, 224, AEVK_CONTROL}, // left Ctrl
    {225, 225, AEVK_SHIFT}, // left Shift
    {226, 226, AEVK_ALT}, // left Alt
    {228, 228, AEVK_CONTROL}, // right Ctrl
    {229, 229, AEVK_SHIFT}, // right Shift
    {230, 230, AEVK_ALT}, // right Alt
};

// One entry of a lookup from engine code to displayed name.
struct KeyName {
    u8 key;
    const char* name;
};

// Letters and digits are named by themselves; the rest as SDL names them.
constexpr KeyName keyNames[] = {
    {AEVK_LBUTTON, "Mouse Left"},
    {AEVK_RBUTTON, "Mouse Right"},
    {AEVK_MBUTTON, "Mouse Middle"},
    {AEVK_XBUTTON1, "Mouse X1"},
    {AEVK_XBUTTON2, "Mouse X2"},
    {AEVK_BACK, "Backspace"},
    {AEVK_TAB, "Tab"},
    {AEVK_RETURN, "Return"},
    {AEVK_SHIFT, "Left Shift"},
    {AEVK_CONTROL, "Left Ctrl"},
    {AEVK_ALT, "Left Alt"},
    {AEVK_PAUSE, "Pause"},
    {AEVK_CAPSLOCK, "CapsLock"},
    {AEVK_ESCAPE, "Escape"},
    {AEVK_SPACE, "Space"},
    {AEVK_PAGEUP, "PageUp"},
    {AEVK_PAGEDOWN, "PageDown"},
    {AEVK_END, "End"},
    {AEVK_HOME, "Home"},
    {AEVK_LEFT, "Left"},
    {AEVK_UP, "Up"},
    {AEVK_RIGHT, "Right"},
    {AEVK_DOWN, "Down"},
    {AEVK_INSERT, "Insert"},
    {AEVK_DELETE, "Delete"},
    {AEVK_NUMPAD_MULTIPLY, "Keypad *"},
    {AEVK_NUMPAD_ADD, "Keypad +"},
    {AEVK_NUMPAD_SUBTRACT, "Keypad -"},
    {AEVK_NUMPAD_DECIMAL, "Keypad ."},
    {AEVK_NUMPAD_DIVIDE, "Keypad /"},
    {AEVK_SEMICOLON, ";"},
    {AEVK_EQUALS, "="},
    {AEVK_COMMA, ","},
    {AEVK_MINUS, "-"},
    {AEVK_PERIOD, "."},
    {AEVK_SLASH, "/"},
    {AEVK_BACKQUOTE, "`"},
    {AEVK_LBRACKET, "["},
    {AEVK_BACKSLASH, "\\"},
    {AEVK_RBRACKET, "]"},
    {AEVK_QUOTE, "'"},
};

// Read only by keyFromName: both hands share one code, and keyName gives the left-hand name, so
// these are accepted when read but never written.
constexpr KeyName rightHandNames[] = {
    {AEVK_SHIFT, "Right Shift"},
    {AEVK_CONTROL, "Right Ctrl"},
    {AEVK_ALT, "Right Alt"},
};

// For these codes keyName uses the code value itself as the name's character.
bool isLetterOrDigit(u8 key)
{
    return (key >= AEVK_A && key <= AEVK_Z) || (key >= AEVK_0 && key <= AEVK_9);
}

// Each byte is cast to unsigned char before std::tolower, which is undefined for negative values
// other than EOF.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

u8 KeyMap::virtualKeyFromScancode(s32 scancode)
{
    // The first range that holds the scancode wins; scancodes in no range give 0.
    for (const Range& range : ranges) {
        if (scancode >= range.firstScancode && scancode <= range.lastScancode) {
            // Example: scancode 30 gives AEVK_1, and keypad scancode 89 also gives AEVK_1, so the
            // two keys cannot be told apart afterwards.
            return static_cast<u8>(range.firstVirtualKey + (scancode - range.firstScancode));
        }
    }
    return 0;
}

u8 KeyMap::virtualKeyFromMouseButton(s32 button)
{
    // Buttons 1 to 5 map to left, middle, right, X1 and X2; any other gives 0.
    switch (button) {
    case 1:
        return AEVK_LBUTTON;
    case 2:
        return AEVK_MBUTTON;
    case 3:
        return AEVK_RBUTTON;
    case 4:
        return AEVK_XBUTTON1;
    case 5:
        return AEVK_XBUTTON2;
    default:
        return 0;
    }
}

std::string KeyMap::keyName(u8 key)
{
    if (isLetterOrDigit(key)) {
        return std::string(1, static_cast<char>(key));
    }
    // Example: AEVK_F1 + 4 gives "F" + (4 + 1), which is "F5".
    if (key >= AEVK_F1 && key < AEVK_F1 + 12) {
        return "F" + std::to_string(key - AEVK_F1 + 1);
    }
    for (const KeyName& entry : keyNames) {
        if (entry.key == key) {
            return entry.name;
        }
    }
    // Codes without a name give an empty string, which keyFromName skips.
    return "";
}

u8 KeyMap::keyFromName(const std::string& name)
{
    // Tries codes 1 to 255 in order; the first code whose name matches ignoring case wins, so
    // "space" gives AEVK_SPACE and "left shift" gives AEVK_SHIFT.
    for (int key = 1; key < 256; ++key) {
        const std::string known = keyName(static_cast<u8>(key));
        if (!known.empty() && sameIgnoringCase(known, name)) {
            return static_cast<u8>(key);
        }
    }
    // Checked only after no code's own name matched, so "Right Ctrl" gives AEVK_CONTROL.
    for (const KeyName& entry : rightHandNames) {
        if (sameIgnoringCase(entry.name, name)) {
            return entry.key;
        }
    }
    // An unknown or empty name gives 0, the same value as an unmapped key.
    return 0;
}
