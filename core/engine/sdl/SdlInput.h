// Keyboard and mouse state as the game reads it, fed from SDL's events once per frame.
#pragma once

#include <SDL.h>

#include "core/engine/Letterbox.h"

// Before the frame's events: forget which keys went down in the previous frame.
void inputBeginFrame();
void inputHandleEvent(const SDL_Event& event);
// After the frame's events: the cursor in logical pixels, through the window's letterbox.
void inputEndFrame(const Letterbox& windowBox);
// Nothing held, nothing triggered.
void inputReset();
