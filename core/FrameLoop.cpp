#include "core/FrameLoop.h"

#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/AEEngine.h"

bool FrameLoop::runFrame()
{
    AESysFrameStart();
    bool running = AESysDoesWindowExist() != 0;
    double frameTime = AEFrameRateControllerGetFrameTime();

    // The loop's own keys count when they went down in this very frame: a press carried on from a
    // frame without a fixed step was read in that frame already.
    WorldClock& worldClock = WorldClock::instance();
    if (AEInputCheckNewlyTriggered(debugToggleKey)) {
        worldClock.toggleFreeze();
    } else if (AEInputCheckNewlyTriggered(singleStepKey)) {
        worldClock.requestStep();
    }
    stepAccumulator += static_cast<float>(frameTime);

    // A press counts once: only the first fixed step of a frame sees it, so one Esc cannot open
    // the pause overlay and close it again in the next step of a slow frame, and one click cannot
    // fire twice.
    int steps = 0;
    while (stepAccumulator >= fixedStep) {
        SceneManager::instance().fixedUpdate(stepSeconds);
        stepAccumulator -= fixedStep;
        if (++steps == 1) {
            AEInputClearTriggers();
        }
    }
    // A key that went down in a frame without a fixed step would never reach a scene's update: the
    // input model hands it on to the next frame.
    if (steps == 0) {
        AEInputKeepTriggers();
    }
    SceneManager::instance().draw(frameTime);
    AESysFrameEnd();
    return running;
}
