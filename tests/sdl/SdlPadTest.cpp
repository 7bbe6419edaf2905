// The SDL backend's game pads, with SDL's virtual game controller plugged in by
// the test: no hardware, no window.
#include <gtest/gtest.h>

#include "core/engine/AEInput.h"
#include "core/engine/InputModel.h"
#include "core/engine/KeyMap.h"
#include "core/engine/sdl/SdlInput.h"
#include "core/engine/sdl/SdlPad.h"

namespace {

// Resets the input model and opens pad handling before each test. TearDown unplugs before closing,
// so no virtual device outlives the test.
class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        inputReset();
        padOpen();
    }
    void TearDown() override
    {
        unplug();
        padClose();
    }

    void plugIn()
    {
        // A virtual game controller with every SDL controller axis and button and no hats.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        // Polls the device-added event so the pad code sees the controller before its joystick
        // handle is looked up.
        startFrame();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr);
        // A raw axis at 0 reads about half pulled, so both triggers are set to rest before any
        // test looks.
        pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
        pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    }
    void unplug()
    {
        // Only a plugged pad is detached. Setting device to −1 makes a second call, as from
        // TearDown, do nothing. startFrame then delivers the removal.
        if (device >= 0) {
            SDL_JoystickDetachVirtual(device);
            device = -1;
            joystick = nullptr;
            startFrame();
        }
    }
    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    // The virtual pad's axes span SDL's whole range, which its triggers read as 0
    // to 1.
    void pullTrigger(SDL_GameControllerAxis trigger, f32 pulled)
    {
        // Maps 0..1 onto SDL's range: 0 gives −32768, 1 gives 32767, and 0.6 gives 39321 − 32768 =
        // 6553.
        setAxis(trigger, static_cast<Sint16>(pulled * 65535.0f - 32768.0f));
    }
    // The frame starts after the events SDL has for it.
    void startFrame()
    {
        // Turns the virtual pad's button and axis changes into events before they are polled.
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            inputHandleEvent(event);
            // Each event goes to both the keyboard and mouse input and the pad code, as a frame
            // would feed them.
            padHandleEvent(event);
        }
        inputStartFrame(Letterbox(1440, 900, 1440, 900));
    }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

} // namespace

TEST_F(SdlPadTest, ButtonsCountAsKeysPressedAndHeld)
{
    EXPECT_FALSE(AEInputPadConnected());
    plugIn();
    EXPECT_TRUE(AEInputPadConnected());
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    startFrame();
    EXPECT_TRUE(AEInputCheckTriggered(AEVK_PAD_SOUTH));
    EXPECT_TRUE(AEInputCheckCurr(AEVK_PAD_LEFT));
    // No new press this frame: A counts as held, no longer as triggered.
    startFrame();
    EXPECT_FALSE(AEInputCheckTriggered(AEVK_PAD_SOUTH));
    EXPECT_TRUE(AEInputCheckCurr(AEVK_PAD_SOUTH));
    setButton(SDL_CONTROLLER_BUTTON_A, false);
    startFrame();
    EXPECT_FALSE(AEInputCheckCurr(AEVK_PAD_SOUTH));
    EXPECT_TRUE(AEInputCheckCurr(AEVK_PAD_LEFT));
}

TEST_F(SdlPadTest, SticksReadFromMinusOneToOne)
{
    plugIn();
    // −32768 reads −1, 32767 reads 1 and −16384 reads −0.5. The untouched left Y stays 0.
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    setAxis(SDL_CONTROLLER_AXIS_RIGHTY, -16384);
    startFrame();
    f32 x = 0;
    f32 y = 0;
    AEInputGetPadStick(AE_PAD_STICK_LEFT, &x, &y);
    EXPECT_FLOAT_EQ(x, -1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    AEInputGetPadStick(AE_PAD_STICK_RIGHT, &x, &y);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, -0.5f);
}

TEST_F(SdlPadTest, ATriggerIsPressedPastHalfWayAndLetGoBelowAThird)
{
    plugIn();
    const struct {
        f32 pull;
        bool held;
    } pulls[] = {{0.4f, false}, {0.6f, true}, {0.4f, true}, {0.3f, false}, {1.0f, true}};
    for (const auto& pull : pulls) {
        pullTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pull.pull);
        startFrame();
        EXPECT_EQ(AEInputCheckCurr(AEVK_PAD_RIGHT_TRIGGER), pull.held) << pull.pull;
    }
    EXPECT_FALSE(AEInputCheckCurr(AEVK_PAD_LEFT_TRIGGER));
}

TEST_F(SdlPadTest, PullingThePadOutLetsGoOfEverything)
{
    plugIn();
    setButton(SDL_CONTROLLER_BUTTON_X, true);
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    startFrame();
    ASSERT_TRUE(AEInputCheckCurr(AEVK_PAD_WEST));
    // Unplugging lets go of the held button and centres the stick.
    unplug();
    EXPECT_FALSE(AEInputPadConnected());
    EXPECT_FALSE(AEInputCheckCurr(AEVK_PAD_WEST));
    // Both are preset to 1, so reading 0 proves the call wrote them.
    f32 x = 1;
    f32 y = 1;
    AEInputGetPadStick(AE_PAD_STICK_LEFT, &x, &y);
    EXPECT_EQ(x, 0.0f);
    AEInputPadRumble(1.0f, 0.2f); // nothing to rumble: no harm
    // A pad plugged in again works as before.
    plugIn();
    setButton(SDL_CONTROLLER_BUTTON_START, true);
    startFrame();
    EXPECT_TRUE(AEInputCheckTriggered(AEVK_PAD_START));
}

// Names written in settings.txt are SDL's: every key the game knows reads back
// from SDL's name for it.
TEST(SdlKeyNameTest, TheGameNamesKeysAsSdlDoes)
{
    // Starts at 4, SDL's first letter scancode; the codes below it name no key.
    for (int scancode = 4; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const u8 key = KeyMap::virtualKeyFromScancode(scancode);
        const char* sdlName = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        // Skips scancodes the game maps to no key, and the keypad range from Enter to 0.
        if (key == 0 || (scancode >= SDL_SCANCODE_KP_ENTER && scancode <= SDL_SCANCODE_KP_0)) {
            continue; // the keypad's Enter and digits count as the main ones
        }
        EXPECT_EQ(KeyMap::keyFromName(sdlName), key) << sdlName;
    }
}
