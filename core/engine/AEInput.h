// Keyboard and mouse state, keyed by Windows virtual-key codes.
#pragma once

#include <string>

#include "AETypes.h"

// Every key and button the engine reports; digits and letters are their ASCII codes. F1 to F12
// follow one another from AEVK_F1.
enum : u8 {
    AEVK_LBUTTON = 1,
    AEVK_RBUTTON = 2,
    AEVK_MBUTTON = 4,
    AEVK_XBUTTON1 = 5,
    AEVK_XBUTTON2 = 6,
    AEVK_BACK = 8,
    AEVK_TAB = 9,
    AEVK_RETURN = 13,
    AEVK_SHIFT = 16,
    AEVK_CONTROL = 17,
    AEVK_ALT = 18,
    AEVK_PAUSE = 19,
    AEVK_CAPSLOCK = 20,
    AEVK_ESCAPE = 27,
    AEVK_SPACE = 32,
    AEVK_PAGEUP = 33,
    AEVK_PAGEDOWN = 34,
    AEVK_END = 35,
    AEVK_HOME = 36,
    AEVK_LEFT = 37,
    AEVK_UP = 38,
    AEVK_RIGHT = 39,
    AEVK_DOWN = 40,
    AEVK_INSERT = 45,
    AEVK_DELETE = 46,
    AEVK_0 = 48,
    AEVK_1 = 49,
    AEVK_2 = 50,
    AEVK_3 = 51,
    AEVK_4 = 52,
    AEVK_5 = 53,
    AEVK_6 = 54,
    AEVK_7 = 55,
    AEVK_8 = 56,
    AEVK_9 = 57,
    AEVK_A = 65,
    AEVK_B = 66,
    AEVK_C = 67,
    AEVK_D = 68,
    AEVK_E = 69,
    AEVK_F = 70,
    AEVK_G = 71,
    AEVK_H = 72,
    AEVK_I = 73,
    AEVK_J = 74,
    AEVK_K = 75,
    AEVK_L = 76,
    AEVK_M = 77,
    AEVK_N = 78,
    AEVK_O = 79,
    AEVK_P = 80,
    AEVK_Q = 81,
    AEVK_R = 82,
    AEVK_S = 83,
    AEVK_T = 84,
    AEVK_U = 85,
    AEVK_V = 86,
    AEVK_W = 87,
    AEVK_X = 88,
    AEVK_Y = 89,
    AEVK_Z = 90,
    AEVK_NUMPAD_MULTIPLY = 106,
    AEVK_NUMPAD_ADD = 107,
    AEVK_NUMPAD_SUBTRACT = 109,
    AEVK_NUMPAD_DECIMAL = 110,
    AEVK_NUMPAD_DIVIDE = 111,
    AEVK_F1 = 112,
    AEVK_F3 = 114,
    AEVK_F11 = 122,
    AEVK_SEMICOLON = 186,
    AEVK_EQUALS = 187,
    AEVK_COMMA = 188,
    AEVK_MINUS = 189,
    AEVK_PERIOD = 190,
    AEVK_SLASH = 191,
    AEVK_BACKQUOTE = 192,
    AEVK_LBRACKET = 219,
    AEVK_BACKSLASH = 220,
    AEVK_RBRACKET = 221,
    AEVK_QUOTE = 222,
};

// A game pad's buttons share the keys' codes, so that a press, its carry into the next frame and
// its binding to an action work alike for both. They follow SDL's game controller order; a trigger
// counts as a button once pulled past half-way.
enum : u8 {
    AEVK_PAD_SOUTH = 160,
    AEVK_PAD_EAST,
    AEVK_PAD_WEST,
    AEVK_PAD_NORTH,
    AEVK_PAD_BACK,
    AEVK_PAD_GUIDE,
    AEVK_PAD_START,
    AEVK_PAD_LEFT_STICK,
    AEVK_PAD_RIGHT_STICK,
    AEVK_PAD_LEFT_SHOULDER,
    AEVK_PAD_RIGHT_SHOULDER,
    AEVK_PAD_UP,
    AEVK_PAD_DOWN,
    AEVK_PAD_LEFT,
    AEVK_PAD_RIGHT,
    AEVK_PAD_LEFT_TRIGGER,
    AEVK_PAD_RIGHT_TRIGGER,
    AEVK_PAD_LAST = AEVK_PAD_RIGHT_TRIGGER,
};

enum AEPadStick : s32 { AE_PAD_STICK_LEFT = 0, AE_PAD_STICK_RIGHT = 1 };

// The key or button is held.
bool AEInputCheckCurr(u8 key);
// The key or button went down in this frame.
bool AEInputCheckTriggered(u8 key);
// The key went down with Control down, in this frame: Ctrl+S counts even when Control is let go
// before the frame's step reads it.
bool AEInputCheckShortcut(u8 key);
// The text typed in this frame, in the order it was typed, as the platform's text input gives it
// (UTF-8, with the keyboard's layout and Shift applied); '\b' stands for one press of Backspace,
// held Backspace repeating. Control shortcuts type nothing.
std::string AEInputTypedText();
// The keys that went down in this frame are reported as gone down in the next frame too. The frame
// loop calls it for a frame that ran no fixed step, so a quick click is never lost.
void AEInputKeepTriggers();
// The keys that went down in this frame have been handled: they no longer count as gone down.
void AEInputClearTriggers();
// The cursor in logical window pixels (WindowSize.h): origin top-left, y down.
void AEInputGetCursorPosition(s32* x, s32* y);
// The notches the mouse wheel turned in this frame: positive away from the user.
s32 AEInputGetMouseWheel();
// Shows (non-zero) or hides the system's mouse pointer over the window.
void AEInputShowCursor(s32 show);
// A stick's deflection, each axis from -1 to 1, x to the right and y down; 0 without a pad.
void AEInputGetPadStick(s32 stick, f32* x, f32* y);
// Whether any game pad is plugged in.
bool AEInputPadConnected();
// A short rumble, strength 0 to 1, on every pad that can; nothing on the others.
void AEInputPadRumble(f32 strength, f32 seconds);
// The key or button went down in this frame itself: a press carried on from an earlier frame does
// not count. The frame loop reads its own keys (F3, '5') with it, so that it sees each press once.
bool AEInputCheckNewlyTriggered(u8 key);
