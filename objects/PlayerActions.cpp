#include "objects/PlayerActions.h"

#include "core/engine/AEInput.h"
#include "render/Camera.h"

namespace {

constexpr u8 keyLeft = AEVK_A;
constexpr u8 keyRight = AEVK_D;
constexpr u8 keyJump = AEVK_SPACE;
constexpr u8 keyReload = AEVK_R;
constexpr u8 keyKillMages = AEVK_K;

// A key tapped and let go within one frame still counts as held for that step.
bool held(u8 key)
{
    return AEInputCheckCurr(key) || AEInputCheckTriggered(key);
}

} // namespace

PlayerActions liveActions(const Camera& camera)
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    PlayerActions actions;
    actions.runLeft = held(keyLeft);
    actions.runRight = held(keyRight);
    actions.jump = AEInputCheckTriggered(keyJump);
    actions.reload = AEInputCheckTriggered(keyReload);
    actions.fireLeft = AEInputCheckTriggered(AEVK_LBUTTON);
    actions.fireRight = AEInputCheckTriggered(AEVK_RBUTTON);
    actions.killMages = AEInputCheckTriggered(keyKillMages);
    actions.aim = camera.screenToWorld({static_cast<float>(cursorX), static_cast<float>(cursorY)});
    return actions;
}
