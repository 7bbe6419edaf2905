// Keyboard and mouse state as the game reads it: SDL's events fed into the engine's one input model
// (core/engine/InputModel.h) once per frame.
#pragma once

#include <SDL.h>

#include "core/engine/Letterbox.h"

// One of the events polled at the start of a frame.
void inputHandleEvent(const SDL_Event& event);
// After the frame's events: the keys that went down since the last frame start count as gone down
// in this frame; the cursor in logical pixels, through the window's letterbox.
void inputStartFrame(const Letterbox& windowBox);
// Nothing held, nothing triggered.
void inputReset();
