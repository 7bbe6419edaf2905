#include "core/FrameLoop.h"

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"

bool FrameLoop::runFrame()
{
    AESysFrameStart();
    bool running = AESysDoesWindowExist() != 0;
    double frameTime = AEFrameRateControllerGetFrameTime();

    if (AEInputCheckTriggered(debugToggleKey)) {
        debugStepMode = !debugStepMode;
    }
    if (!debugStepMode) {
        stepAccumulator += static_cast<float>(frameTime);
    } else if (AEInputCheckTriggered(singleStepKey)) {
        stepAccumulator += fixedStep;
    }

    while (stepAccumulator >= fixedStep) {
        SceneManager::instance().fixedUpdate(static_cast<double>(fixedStep));
        stepAccumulator -= fixedStep;
    }
    SceneManager::instance().draw(frameTime);
    AESysFrameEnd();
    return running;
}
