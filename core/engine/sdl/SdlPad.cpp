/*
 * Tracks open game controllers in a map keyed by SDL joystick instance id and turns their events
 * into presses, releases, stick positions and a connected-pad count on the engine's input model.
 * Buttons map one to one onto pad virtual keys, and triggers become keys through a press and
 * release threshold pair. Stick axes are kept per pad, so each move publishes that pad's whole
 * stick. padOpen runs before events arrive; padClose closes every controller and the subsystem.
 */
#include "core/engine/sdl/SdlPad.h"

#include <cstdio>
#include <map>

#include "core/engine/AEInput.h"
#include "core/engine/InputModel.h"

namespace {

// Button n becomes AEVK_PAD_SOUTH + n, so the 15 buttons from A to DPAD_RIGHT must be contiguous
// in both tables; the checks pin both ends.
static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == 14 &&
              AEVK_PAD_RIGHT - AEVK_PAD_SOUTH == 14);

// A trigger is pressed past half-way and let go below a third, so one that
// rests near half-way does not chatter.
constexpr f32 triggerPressed = 0.5f;
constexpr f32 triggerReleased = 0.33f;

struct Pad {
    SDL_GameController* controller = nullptr;
    f32 sticks[4] = {0, 0, 0, 0}; // left x, left y, right x, right y
};

std::map<SDL_JoystickID, Pad> pads;

f32 axisValue(Sint16 raw)
{
    // Separate divisors let both ends reach exactly 1 in size: -32768 gives -1.0 and 32767 gives
    // 1.0.
    return raw < 0 ? raw / 32768.0f : raw / 32767.0f;
}

void publishCount()
{
    engineInput().setPadsConnected(static_cast<s32>(pads.size()));
}

void openPad(int deviceIndex)
{
    // An added event carries a device index, while a removed event carries the instance id, which
    // is why the map is keyed by instance id.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        std::fprintf(stderr, "Grainfire: a game pad could not be opened: %s\n", SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A second added event for a controller already open closes the extra handle, keeping one map
    // entry and a correct count.
    if (pads.count(id) != 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    pads[id].controller = controller;
    publishCount();
}

void closePad(SDL_JoystickID id)
{
    auto pad = pads.find(id);
    if (pad == pads.end()) {
        return;
    }
    SDL_GameControllerClose(pad->second.controller);
    pads.erase(pad);
    publishCount();
}

void pressButton(u8 key, bool down)
{
    if (down) {
        engineInput().press(key);
    } else {
        engineInput().release(key);
    }
}

void pullTrigger(u8 key, f32 value)
{
    // For example, 0.6 presses the trigger, 0.4 keeps it held, and 0.3 releases it.
    const bool held = engineInput().held(key);
    if (!held && value >= triggerPressed) {
        engineInput().press(key);
    } else if (held && value < triggerReleased) {
        engineInput().release(key);
    }
}

// The stick the pad moved last sets the model's: two pads do not fight over one
// stick while one of them rests.
void moveAxis(Pad& pad, Uint8 axis, f32 value)
{
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        pullTrigger(AEVK_PAD_LEFT_TRIGGER, value);
        return;
    }
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        pullTrigger(AEVK_PAD_RIGHT_TRIGGER, value);
        return;
    }
    // Axes past the right stick's y are ignored.
    if (axis > SDL_CONTROLLER_AXIS_RIGHTY) {
        return;
    }
    // sticks is indexed by axis. The stick's pair is read at twice the stick value, so both x and
    // y are sent even when only one moved.
    pad.sticks[axis] = value;
    const s32 stick = axis < SDL_CONTROLLER_AXIS_RIGHTX ? AE_PAD_STICK_LEFT : AE_PAD_STICK_RIGHT;
    engineInput().setPadStick(stick, pad.sticks[stick * 2], pad.sticks[stick * 2 + 1]);
}

} // namespace

void padOpen()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Grainfire: no game pad support (%s); playing with keys and mouse\n",
                     SDL_GetError());
    }
}

void padHandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: openPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closePad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons past DPAD_RIGHT have no virtual key and are dropped.
        if (event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
            pressButton(static_cast<u8>(AEVK_PAD_SOUTH + event.cbutton.button),
                        event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        auto pad = pads.find(event.caxis.which);
        // Motion from a controller not in the map is ignored.
        if (pad != pads.end()) {
            moveAxis(pad->second, event.caxis.axis, axisValue(event.caxis.value));
        }
        break;
    }
    default: break;
    }
}

void padClose()
{
    for (auto& [id, pad] : pads) {
        SDL_GameControllerClose(pad.controller);
    }
    pads.clear();
    // Publishes a count of zero once the map is empty.
    publishCount();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void padRumble(f32 strength, f32 seconds)
{
    // For example, strength 1.5 clamps to full, 65535, and 0.5 gives 32767; 0.25 seconds is 250
    // ms, and a negative duration is 0.
    const f32 clamped = strength < 0 ? 0.0f : (strength > 1 ? 1.0f : strength);
    const auto level = static_cast<Uint16>(clamped * 65535.0f);
    const auto milliseconds = static_cast<Uint32>(seconds > 0 ? seconds * 1000.0f : 0.0f);
    for (auto& [id, pad] : pads) {
        // Both motors get the same level.
        SDL_GameControllerRumble(pad.controller, level, level, milliseconds);
    }
}
