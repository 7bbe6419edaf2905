#include "objects/PlayerActions.h"

#include "core/engine/AEInput.h"
#include "render/Camera.h"

namespace {

// (debug) Kills every mage: a key of its own, kept out of the player's bindings.
constexpr u8 keyKillMages = AEVK_K;
// The left stick runs once pushed this far, so a stick resting a little off centre stands still.
constexpr f32 stickRuns = 0.4f;

// A button tapped and let go within one frame still counts as held for that step.
bool held(u8 button)
{
    return AEInputCheckCurr(button) || AEInputCheckTriggered(button);
}

bool pressed(u8 button, u8 otherButton = 0)
{
    return AEInputCheckTriggered(button) ||
           (otherButton != 0 && AEInputCheckTriggered(otherButton));
}

} // namespace

KeyBindings& playerKeys()
{
    static KeyBindings keys;
    return keys;
}

PlayerActions liveActions(const Camera& camera, AEVec2 aimOnScreen)
{
    const KeyBindings& keys = playerKeys();
    f32 stickX = 0;
    f32 stickY = 0;
    AEInputGetPadStick(AE_PAD_STICK_LEFT, &stickX, &stickY);
    PlayerActions actions;
    actions.runLeft =
        keys.held(PlayerAction::RunLeft) || held(AEVK_PAD_LEFT) || stickX <= -stickRuns;
    actions.runRight =
        keys.held(PlayerAction::RunRight) || held(AEVK_PAD_RIGHT) || stickX >= stickRuns;
    actions.jump = keys.triggered(PlayerAction::Jump) || pressed(AEVK_PAD_SOUTH);
    actions.reload = keys.triggered(PlayerAction::Reload) || pressed(AEVK_PAD_WEST);
    actions.fireLeft = keys.triggered(PlayerAction::FireLeft) ||
                       pressed(AEVK_PAD_LEFT_TRIGGER, AEVK_PAD_LEFT_SHOULDER);
    actions.fireRight = keys.triggered(PlayerAction::FireRight) ||
                        pressed(AEVK_PAD_RIGHT_TRIGGER, AEVK_PAD_RIGHT_SHOULDER);
    actions.killMages = AEInputCheckTriggered(keyKillMages);
    actions.aim = camera.screenToWorld(aimOnScreen);
    return actions;
}

PlayerActions liveActions(const Camera& camera)
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    return liveActions(camera, {static_cast<float>(cursorX), static_cast<float>(cursorY)});
}
