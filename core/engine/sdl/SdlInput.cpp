/*
 * Routes each SDL keyboard, mouse and window event to the engine's input model and, once the
 * events are in, maps the polled cursor into logical pixels. Keys and mouse buttons reach the
 * model as virtual keys through KeyMap, which reads SDL's own numbering; the static checks hold
 * that numbering. Pad rumble and cursor visibility pass straight through to the pad code and SDL.
 */
#include "core/engine/sdl/SdlInput.h"

#include "core/engine/InputModel.h"
#include "core/engine/KeyMap.h"
#include "core/engine/sdl/SdlPad.h"

namespace {

// SDL scancodes are USB HID usage ids, which is what KeyMap reads.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_0 == 39 && SDL_SCANCODE_F1 == 58 &&
              SDL_SCANCODE_KP_1 == 89 && SDL_SCANCODE_LCTRL == 224);
// Mouse button numbers go to KeyMap unchanged, so left, middle and right must be 1, 2 and 3.
static_assert(SDL_BUTTON_LEFT == 1 && SDL_BUTTON_MIDDLE == 2 && SDL_BUTTON_RIGHT == 3);

} // namespace

void inputHandleEvent(const SDL_Event& event)
{
    InputModel& input = engineInput();
    switch (event.type) {
    case SDL_KEYDOWN:
        // SDL's text input events do not carry backspace, so it is typed here on every key down,
        // repeats included: a held backspace keeps deleting.
        if (event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
            input.type("\b");
        }
        // Skipping repeats presses a held key once; the flag is set for either ctrl key.
        if (!event.key.repeat) {
            input.press(KeyMap::virtualKeyFromScancode(event.key.keysym.scancode),
                        (event.key.keysym.mod & KMOD_CTRL) != 0);
        }
        break;
    case SDL_TEXTINPUT:
        input.type(event.text.text);
        break;
    case SDL_KEYUP:
        input.release(KeyMap::virtualKeyFromScancode(event.key.keysym.scancode));
        break;
    case SDL_MOUSEBUTTONDOWN:
        input.press(KeyMap::virtualKeyFromMouseButton(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        input.release(KeyMap::virtualKeyFromMouseButton(event.button.button));
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports y inverted; negating it keeps positive y meaning the same
        // physical direction.
        input.scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                     : event.wheel.y);
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen in another window never reach us: let go of everything.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.releaseAll();
        }
        break;
    default:
        break;
    }
}

void inputStartFrame(const Letterbox& windowBox)
{
    InputModel& input = engineInput();
    input.beginFrame();
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    s32 cursorX = 0;
    s32 cursorY = 0;
    // SDL gives the mouse in window pixels; the letterbox maps it into the logical picture.
    windowBox.windowToLogical(static_cast<f32>(x), static_cast<f32>(y), &cursorX, &cursorY);
    input.setCursor(cursorX, cursorY);
}

void inputReset()
{
    engineInput().reset();
}

void AEInputPadRumble(f32 strength, f32 seconds)
{
    padRumble(strength, seconds);
}

void AEInputShowCursor(s32 show)
{
    // Any nonzero value shows the cursor.
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
