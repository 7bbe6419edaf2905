// Where the game's window opens on the desktop: inside the usable area (the desktop without its
// panels), frame and title bar included, centred there, and never too small to play in.
#pragma once

#include "AETypes.h"
#include "Letterbox.h"

constexpr s32 smallestWindowWidth = 640;
constexpr s32 smallestWindowHeight = 400;

// What the window manager adds around the window's own area; all 0 where it tells nothing.
struct WindowFrame {
    s32 top, left, bottom, right;
};

// The window's own area in desktop pixels. A wanted size of 0 x 0 is the largest with the logical
// aspect that fits, up to the logical size; another is clamped to the smallest playable size and
// to the room inside the usable area (the room wins on a desktop smaller than that).
PixelRect placeWindow(const PixelRect& usable, const WindowFrame& frame, s32 wantedWidth,
                      s32 wantedHeight, s32 logicalWidth, s32 logicalHeight);
