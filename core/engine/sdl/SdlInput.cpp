#include "core/engine/sdl/SdlInput.h"

#include <algorithm>
#include <iterator>

#include "core/engine/AEInput.h"
#include "core/engine/KeyMap.h"

namespace {

// SDL scancodes are USB HID usage ids, which is what KeyMap reads.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_0 == 39 && SDL_SCANCODE_F1 == 58 &&
              SDL_SCANCODE_KP_1 == 89 && SDL_SCANCODE_LCTRL == 224);
static_assert(SDL_BUTTON_LEFT == 1 && SDL_BUTTON_MIDDLE == 2 && SDL_BUTTON_RIGHT == 3);

struct InputState {
    bool held[256] = {};
    bool wentDown[256] = {};  // since the frame started
    bool triggered[256] = {}; // went down between the last two frame starts
    s32 cursorX = 0;
    s32 cursorY = 0;
    bool keepTriggers = false;
};

InputState input;

void press(u8 key)
{
    if (key) {
        input.wentDown[key] = true;
        input.held[key] = true;
    }
}

void release(u8 key)
{
    if (key) {
        input.held[key] = false;
    }
}

} // namespace

void inputBeginFrame()
{
    if (!input.keepTriggers) {
        std::fill(std::begin(input.wentDown), std::end(input.wentDown), false);
    }
    input.keepTriggers = false;
}

void inputHandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        if (!event.key.repeat) {
            press(KeyMap::virtualKeyFromScancode(event.key.keysym.scancode));
        }
        break;
    case SDL_KEYUP:
        release(KeyMap::virtualKeyFromScancode(event.key.keysym.scancode));
        break;
    case SDL_MOUSEBUTTONDOWN:
        press(KeyMap::virtualKeyFromMouseButton(event.button.button));
        break;
    case SDL_MOUSEBUTTONUP:
        release(KeyMap::virtualKeyFromMouseButton(event.button.button));
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen in another window never reach us: let go of everything.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            std::fill(std::begin(input.held), std::end(input.held), false);
        }
        break;
    default:
        break;
    }
}

void inputEndFrame(const Letterbox& windowBox)
{
    std::copy(std::begin(input.wentDown), std::end(input.wentDown), input.triggered);
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    windowBox.windowToLogical(static_cast<f32>(x), static_cast<f32>(y), &input.cursorX,
                              &input.cursorY);
}

void inputReset()
{
    input = InputState{};
}

bool AEInputCheckCurr(u8 key)
{
    return input.held[key];
}

void AEInputKeepTriggers()
{
    input.keepTriggers = true;
}

void AEInputClearTriggers()
{
    std::fill(std::begin(input.triggered), std::end(input.triggered), false);
}

bool AEInputCheckTriggered(u8 key)
{
    return input.triggered[key];
}

void AEInputGetCursorPosition(s32* x, s32* y)
{
    *x = input.cursorX;
    *y = input.cursorY;
}
