// Where an effect sounds from: panned toward the side of the screen it happens on, quieter the
// farther it is from the player.
#pragma once

struct EffectPlacement {
    float volume = 1;
    float pan = 0; // -1 left .. 1 right
};

// screenX in window pixels from the left edge; distance in world pixels from the listener.
EffectPlacement placeEffect(float screenX, float screenWidth, float distance);
