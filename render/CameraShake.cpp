#include "render/CameraShake.h"

#include "core/Random.h"
#include "render/Camera.h"

namespace {

// A value from -1 to 1 in the game's 32768 steps.
float randomUnitOffset()
{
    return randomFloat01() * 2.0f - 1.0f;
}

// Durations arrive as floats (0.3 is 0.30000001 once widened), so a shake of whole steps would
// otherwise run one step long; a microsecond of slack absorbs that rounding.
constexpr double durationSlack = 1e-6;

} // namespace

CameraShake& CameraShake::instance()
{
    static CameraShake shake;
    return shake;
}

// A shake belongs to the camera it was started on: a new world starts still, whatever shook the
// last one, so its first steps draw no numbers for a shake it never had.
void CameraShake::attach(Camera* target)
{
    camera = target;
    duration = 0;
    magnitude = 0;
    elapsed = 0;
}

void CameraShake::start(float shakeDuration, float shakeMagnitude)
{
    duration = shakeDuration;
    magnitude = shakeMagnitude;
    elapsed = 0;
}

void CameraShake::update(double dt)
{
    if (!camera) {
        return;
    }
    if (duration - elapsed > durationSlack) {
        float offsetX = randomUnitOffset();
        float offsetY = randomUnitOffset();
        camera->translate({offsetX * magnitude, offsetY * magnitude});
        elapsed += dt;
    } else if (elapsed > 0) {
        AEVec2 origin = camera->getOrigin();
        AEVec2 position = camera->getPosition();
        AEVec2 resetOffset;
        AEVec2Sub(&resetOffset, &origin, &position);
        camera->translate(resetOffset);
        elapsed = 0;
        magnitude = 0;
    }
}
