/*
 * Holds the one input model both backends feed and the AEInput* functions read. A press sets a bit
 * in the pending set; beginFrame moves it into fresh_ and triggered_; after the frame's first
 * fixed step, clearTriggers drops it, or keepTriggers hands it on to the next frame. Text and
 * wheel notches follow the same pending-then-carried path as strings and counters. Calls must come
 * in this order: press, type or scroll between frames, then beginFrame, then clearTriggers or
 * keepTriggers.
 */
#include "InputModel.h"

#include "AEInput.h"

void InputModel::press(u8 key, bool withControl)
{
    // A held key that goes down again, such as a key repeat, sets no new press bit, so one
    // physical press triggers once.
    if (key == 0 || held_[key]) {
        return;
    }
    held_[key] = true;
    presses_.add(key);
    if (withControl) {
        shortcuts_.add(key);
    }
}

void InputModel::press(u8 key)
{
    // This overload judges the shortcut by the model's own Control state, so Control must already
    // have been pressed through this model.
    press(key, held_[AEVK_CONTROL]);
}

void InputModel::release(u8 key)
{
    held_[key] = false;
}

void InputModel::releaseAll()
{
    // Only held_ is cleared: presses_ and shortcuts_ keep their bits, so a press seen before focus
    // was lost still triggers.
    held_.reset();
}

void InputModel::type(const std::string& text)
{
    typedPending_ += text;
}

void InputModel::beginFrame()
{
    presses_.beginFrame();
    shortcuts_.beginFrame();
    // Appending keeps the text carried from a frame without a step ahead of the newer text.
    typedCarried_ += typedPending_;
    typedPending_.clear();
    wheelCarried_ += wheelPending_;
    wheelPending_ = 0;
}

void InputModel::clearTriggers()
{
    // Presses::clear leaves pending_ alone, so a press made after this frame started still counts.
    presses_.clear();
    shortcuts_.clear();
    typedCarried_.clear();
    wheelCarried_ = 0;
}

// Text typed and wheel turns in a frame are kept until a step clears them, so they need no carry of
// their own.
void InputModel::keepTriggers()
{
    presses_.keep();
    shortcuts_.keep();
}

void InputModel::Presses::beginFrame()
{
    // Trace: a key pressed between frames gives pending=1, then here fresh=1 and triggered=1. If
    // keep runs, carried=1, so at the next start fresh=0 and triggered=1: triggered but not newly
    // triggered.
    fresh_ = pending_;
    triggered_ = fresh_ | carried_;
    pending_.reset();
    carried_.reset();
}

void InputModel::Presses::clear()
{
    fresh_.reset();
    triggered_.reset();
}

void InputModel::setCursor(s32 x, s32 y)
{
    cursorX_ = x;
    cursorY_ = y;
}

void InputModel::setPadStick(s32 stick, f32 x, f32 y)
{
    if (stick == AE_PAD_STICK_LEFT || stick == AE_PAD_STICK_RIGHT) {
        padSticks_[stick] = {x, y};
    }
}

void InputModel::setPadsConnected(s32 count)
{
    padsConnected_ = count;
    if (count > 0) {
        return;
    }
    // With no pad left, every code from AEVK_PAD_SOUTH to AEVK_PAD_LAST is released, so a button
    // held as the pad was pulled does not stay down.
    for (u8 key = AEVK_PAD_SOUTH; key <= AEVK_PAD_LAST; ++key) {
        held_[key] = false;
    }
    padSticks_[AE_PAD_STICK_LEFT] = {};
    padSticks_[AE_PAD_STICK_RIGHT] = {};
}

InputModel& engineInput()
{
    // Built on first use and shared by every caller, including the headless test functions.
    static InputModel model;
    return model;
}

bool AEInputCheckCurr(u8 key)
{
    return engineInput().held(key);
}

bool AEInputCheckTriggered(u8 key)
{
    return engineInput().triggered(key);
}

bool AEInputCheckNewlyTriggered(u8 key)
{
    return engineInput().newlyTriggered(key);
}

bool AEInputCheckShortcut(u8 key)
{
    return engineInput().shortcut(key);
}

std::string AEInputTypedText()
{
    return engineInput().typed();
}

void AEInputKeepTriggers()
{
    engineInput().keepTriggers();
}

void AEInputClearTriggers()
{
    engineInput().clearTriggers();
}

s32 AEInputGetMouseWheel()
{
    return engineInput().wheel();
}

void AEInputGetCursorPosition(s32* x, s32* y)
{
    *x = engineInput().cursorX();
    *y = engineInput().cursorY();
}

void AEInputGetPadStick(s32 stick, f32* x, f32* y)
{
    // Any other stick value reads as 0, 0 rather than indexing past the two stored sticks.
    const bool known = stick == AE_PAD_STICK_LEFT || stick == AE_PAD_STICK_RIGHT;
    *x = known ? engineInput().padStickX(stick) : 0.0f;
    *y = known ? engineInput().padStickY(stick) : 0.0f;
}

bool AEInputPadConnected()
{
    return engineInput().padConnected();
}
