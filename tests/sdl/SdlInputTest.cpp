// The SDL backend's input: SDL events fed into the engine's input model, no window needed. The
// same presses injected into the headless backend count the same (tests/engine/InputModelTest.cpp).
#include <gtest/gtest.h>

#include "core/engine/AEInput.h"
#include "core/engine/sdl/SdlInput.h"

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false, Uint16 modifiers = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event textEvent(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

SDL_Event buttonEvent(Uint32 type, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { inputReset(); }
    // The frame starts after the events polled for it.
    void startFrame(std::initializer_list<SDL_Event> events = {})
    {
        for (const SDL_Event& event : events) {
            inputHandleEvent(event);
        }
        inputStartFrame(Letterbox(1440, 900, 1440, 900));
    }
};

} // namespace

TEST_F(SdlInputTest, APressAndReleaseBetweenTwoFramesCountsOnce)
{
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q), keyEvent(SDL_KEYUP, SDL_SCANCODE_Q)});
    EXPECT_TRUE(AEInputCheckTriggered('Q'));
    EXPECT_TRUE(AEInputCheckNewlyTriggered('Q'));
    EXPECT_FALSE(AEInputCheckCurr('Q'));
    startFrame();
    EXPECT_FALSE(AEInputCheckTriggered('Q'));
}

TEST_F(SdlInputTest, AClickBetweenTwoFramesCountsOnce)
{
    startFrame({buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    EXPECT_TRUE(AEInputCheckTriggered(AEVK_LBUTTON));
    startFrame();
    EXPECT_FALSE(AEInputCheckTriggered(AEVK_LBUTTON));
}

TEST_F(SdlInputTest, KeyRepeatIsNoPress)
{
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D)});
    EXPECT_TRUE(AEInputCheckTriggered('D'));
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, true)});
    EXPECT_FALSE(AEInputCheckTriggered('D'));
    EXPECT_TRUE(AEInputCheckCurr('D'));
}

TEST_F(SdlInputTest, CarriedPressesWorkAsInTheHeadlessBackend)
{
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
    AEInputKeepTriggers(); // no fixed step in this frame
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3)});
    EXPECT_TRUE(AEInputCheckTriggered(AEVK_ESCAPE));
    EXPECT_FALSE(AEInputCheckNewlyTriggered(AEVK_ESCAPE));
    EXPECT_TRUE(AEInputCheckNewlyTriggered(AEVK_F3));
    AEInputClearTriggers();
    EXPECT_FALSE(AEInputCheckTriggered(AEVK_ESCAPE));
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfEverything)
{
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    startFrame({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A), focusLost});
    EXPECT_TRUE(AEInputCheckTriggered('A'));
    EXPECT_FALSE(AEInputCheckCurr('A'));
}

// The modifier comes with the key's own event: Control held by the keyboard when the window got
// the focus, never seen going down, still makes a shortcut.
TEST_F(SdlInputTest, TextComesFromTextEventsAndShortcutsFromTheKeysModifiers)
{
    startFrame({textEvent("N"), keyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE),
                keyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true), textEvent("o"),
                keyEvent(SDL_KEYDOWN, SDL_SCANCODE_S, false, KMOD_LCTRL),
                keyEvent(SDL_KEYUP, SDL_SCANCODE_S), keyEvent(SDL_KEYDOWN, SDL_SCANCODE_P)});
    EXPECT_EQ(AEInputTypedText(), "N\b\bo");
    EXPECT_TRUE(AEInputCheckShortcut('S'));
    EXPECT_FALSE(AEInputCheckShortcut('P'));
}

// Wheel notches add up until a step has handled them; a flipped wheel turns the other way.
TEST_F(SdlInputTest, WheelNotchesCountAwayFromTheUserUntilHandled)
{
    const auto wheelEvent = [](Sint32 y, Uint32 direction) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        event.wheel.direction = direction;
        return event;
    };
    startFrame({wheelEvent(2, SDL_MOUSEWHEEL_NORMAL), wheelEvent(1, SDL_MOUSEWHEEL_FLIPPED)});
    EXPECT_EQ(AEInputGetMouseWheel(), 1);
    startFrame({wheelEvent(-3, SDL_MOUSEWHEEL_NORMAL)});
    EXPECT_EQ(AEInputGetMouseWheel(), -2) << "a frame that ran no step hands its notches on";
    AEInputClearTriggers();
    EXPECT_EQ(AEInputGetMouseWheel(), 0);
}
