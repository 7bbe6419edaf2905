// The render state the game sets between draws, as the rest of the GL backend needs it.
#pragma once

#include "core/engine/AETypes.h"

// The colour the next frame is cleared to: red, green, blue in 0..1.
const f32* backgroundColour();
