// Game pads as the game reads them: SDL's game controllers, opened as they are
// plugged in and closed as they are pulled out, fed into the engine's one input
// model (core/engine/InputModel.h). Every open pad drives the same buttons and
// sticks.
#pragma once

#include <SDL.h>

#include "core/engine/AETypes.h"

// Opens SDL's game controller support, or says on stderr why there is none;
// play goes on without.
void padOpen();
// One of the events polled at the start of a frame; events of other kinds are
// left alone.
void padHandleEvent(const SDL_Event& event);
// Closes every pad and SDL's game controller support.
void padClose();
// A rumble on every open pad that has one: strength 0 to 1, for seconds.
void padRumble(f32 strength, f32 seconds);
