// The game played with a game pad: SDL's virtual pad, plugged in by the test, through the SDL
// backend's pad code into the engine the game reads; the rest of the engine is the headless one.
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/AEInput.h"
#include "core/engine/sdl/SdlPad.h"
#include "objects/BluePlayer.h"
#include "objects/Weapons.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/SceneSetting.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

// The hero starts at column 20 on a long floor; the exit is far off at column 200.
const std::vector<Marker> flatLevel = {{20, 10, 100}, {12, 10, 102}, {200, 10, 101}};

class PadPlayTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        padOpen();
    }
    void TearDown() override
    {
        if (device >= 0) {
            SDL_JoystickDetachVirtual(device);
            pumpPad();
        }
        padClose();
        SceneTest::TearDown();
    }

    void plugIn()
    {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        pumpPad();
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(pad, nullptr);
        // The virtual pad's triggers read half-pulled at the middle of SDL's range.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        pumpPad();
    }
    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
    }
    // What the pad did since the last step reaches the game, as the frame's events would.
    static void pumpPad()
    {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            padHandleEvent(event);
        }
    }
    static void play(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            pumpPad();
            step();
        }
    }
    SceneGame* startLevel()
    {
        level(1, flatLevel);
        SceneManager::instance().pushScene(new SceneGame(0));
        step();
        return top<SceneGame>();
    }
    static BluePlayer& hero(SceneGame* game)
    {
        return *static_cast<BluePlayer*>(game->getObjects().at(0));
    }

    int device = -1;
    SDL_Joystick* pad = nullptr;
};

} // namespace

TEST_F(PadPlayTest, TheStickRunsTheTriggerFiresAndTheRightStickAims)
{
    plugIn();
    SceneGame* game = startLevel();
    ASSERT_NE(game, nullptr);
    play(30);
    const AEVec2 start = hero(game).position;

    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    play(30);
    EXPECT_GT(hero(game).position.x, start.x + 40) << "the left stick runs";
    setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    setAxis(SDL_CONTROLLER_AXIS_RIGHTY, -32768); // straight up
    play(2);
    const BluePlayer& player = hero(game);
    EXPECT_NEAR(player.aim.x, player.position.x, 2);
    EXPECT_GT(player.aim.y, player.position.y + 100) << "the right stick aims around the hero";
    setAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    play(2);
    EXPECT_GT(hero(game).aim.y, hero(game).position.y + 100) << "the aim stays where it was let go";

    // The first level's one pistol is in the left hand.
    play(60);
    const int shotsBefore = weaponState(NormalPistol).ammo;
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    play(1);
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    play(1);
    EXPECT_EQ(weaponState(NormalPistol).ammo, shotsBefore - 1) << "the left trigger fires";
}

TEST_F(PadPlayTest, APadPluggedInDuringPlayJumpsAndPauses)
{
    SceneGame* game = startLevel();
    ASSERT_NE(game, nullptr);
    play(30);
    const float standing = hero(game).position.y;
    plugIn();
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    play(1);
    setButton(SDL_CONTROLLER_BUTTON_A, false);
    play(10);
    EXPECT_GT(hero(game).position.y, standing + 20) << "A jumps";

    setButton(SDL_CONTROLLER_BUTTON_START, true);
    play(1);
    setButton(SDL_CONTROLLER_BUTTON_START, false);
    play(1);
    EXPECT_EQ(stackSize(), 2u) << "Start pauses";
    setButton(SDL_CONTROLLER_BUTTON_B, true);
    play(1);
    setButton(SDL_CONTROLLER_BUTTON_B, false);
    play(1);
    EXPECT_EQ(top<SceneGame>(), game) << "B goes back into play";
}

TEST_F(PadPlayTest, TheMainMenuIsWalkedByTheDpad)
{
    plugIn();
    SceneManager::instance().pushScene(new SceneMainMenu());
    step();
    const auto press = [this](SDL_GameControllerButton button) {
        setButton(button, true);
        play(1);
        setButton(button, false);
        play(1);
    };
    // Start Game, Sandbox, Settings, Quit: the first press shows the focus on Start Game.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_A);
    step();
    EXPECT_NE(top<SceneSetting>(), nullptr);
}
