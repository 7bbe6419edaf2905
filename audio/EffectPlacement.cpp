#include "audio/EffectPlacement.h"

#include <algorithm>

namespace {

// Never wholly in one speaker: a sound at the screen's edge still reaches the other ear a little,
// as it would in a room.
constexpr float widestPan = 0.8f;
// Full volume within arm's reach of the player, fading to a murmur across the level.
constexpr float nearDistance = 200;
constexpr float farDistance = 1200;
constexpr float farVolume = 0.3f;

} // namespace

EffectPlacement placeEffect(float screenX, float screenWidth, float distance)
{
    const float across = screenWidth > 0 ? std::clamp(screenX / screenWidth, 0.0f, 1.0f) : 0.5f;
    const float far =
        std::clamp((distance - nearDistance) / (farDistance - nearDistance), 0.0f, 1.0f);
    return {1 - far * (1 - farVolume), (across * 2 - 1) * widestPan};
}
