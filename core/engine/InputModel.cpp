#include "InputModel.h"

#include "AEInput.h"

void InputModel::press(u8 key)
{
    if (key == 0 || held_[key]) {
        return;
    }
    held_[key] = true;
    pending_[key] = true;
}

void InputModel::release(u8 key)
{
    held_[key] = false;
}

void InputModel::releaseAll()
{
    held_.reset();
}

void InputModel::beginFrame()
{
    fresh_ = pending_;
    triggered_ = fresh_ | carried_;
    pending_.reset();
    carried_.reset();
}

void InputModel::clearTriggers()
{
    fresh_.reset();
    triggered_.reset();
}

void InputModel::keepTriggers()
{
    carried_ = triggered_;
}

void InputModel::setCursor(s32 x, s32 y)
{
    cursorX_ = x;
    cursorY_ = y;
}

InputModel& engineInput()
{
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

void AEInputKeepTriggers()
{
    engineInput().keepTriggers();
}

void AEInputClearTriggers()
{
    engineInput().clearTriggers();
}

void AEInputGetCursorPosition(s32* x, s32* y)
{
    *x = engineInput().cursorX();
    *y = engineInput().cursorY();
}
