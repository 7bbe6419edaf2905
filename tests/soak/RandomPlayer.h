// A player that presses keys and clicks at random, steered by one seed: the input of the soak
// tests and of the level benchmark.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/Door.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"

namespace soak {

inline Scene* topScene()
{
    const auto& scenes = SceneManager::instance().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

// It plays whatever scene is on top: runs, jumps, reloads and shoots in a level, opens the pause
// overlay and picks its buttons, clicks through the death, transition and victory screens, paints
// in the sandbox and plays with the settings.
class RandomPlayer {
public:
    // homeKey is the main menu key that leads back to what is being played ('1' a level, '2' the
    // sandbox, '3' the settings). The seed also seeds the game's own generator, so one number
    // replays a whole run, threaded grid steps included.
    RandomPlayer(unsigned seed, u8 homeKey, bool threaded = false)
        : rng(seed), seed(seed), homeKey(homeKey), threaded(threaded)
    {
        seedRandom(seed);
    }

    // Random play seldom reaches an exit door: with this set, the player walks through the exit
    // after this many steps of play in each level and never leaves a level for the main menu from
    // the pause, so the run goes on through every level to the victory screen.
    void finishLevelsAfter(int levelSteps)
    {
        stepsPerLevel = std::max(levelSteps, 1);
        levelStepsLeft = stepsPerLevel;
    }

    // One step of play: this step's input, one fixed step and one draw. The headless records then
    // hold this step's alone.
    void step()
    {
        chooseInput();
        headless::clearRecords();
        SceneManager::instance().fixedUpdate(1.0 / 60.0);
        SceneManager::instance().draw(1.0 / 60.0);
        finishStep();
    }

    // Chooses the input for whatever scene is on top and switches the levels to the threaded grid
    // step when asked to.
    void chooseInput()
    {
        if (tapped) {
            headless::releaseKey(tapped);
            tapped = 0;
        }
        if (threaded) {
            for (Scene* scene : SceneManager::instance().scenes()) {
                if (auto* game = dynamic_cast<SceneGame*>(scene)) {
                    game->setThreadedStep(true);
                }
            }
        }
        playTopScene();
    }

    void finishStep()
    {
        headless::nextFrame();
        ++steps;
    }

    std::string where() const
    {
        return "seed " + std::to_string(seed) + ", step " + std::to_string(steps);
    }

    std::string summary() const
    {
        std::ostringstream text;
        text << steps << " steps, seed " << seed << ": " << pauses << " pauses, " << restarts
             << " restarts from the pause, " << deaths << " deaths, " << transitions
             << " transitions, " << victories << " victories, " << menus
             << " visits to the main menu, deepest level " << deepestLevel + 1;
        return text.str();
    }

    int steps = 0;
    int pauses = 0;
    int restarts = 0;
    int deaths = 0;
    int transitions = 0;
    int menus = 0;
    int victories = 0;
    int deepestLevel = 0;

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    // Presses a free key with one chance, lets a held key go with the other.
    void toggle(u8 key, double pressChance, double releaseChance)
    {
        if (AEInputCheckCurr(key)) {
            if (chance(releaseChance)) {
                headless::releaseKey(key);
            }
        } else if (chance(pressChance)) {
            headless::pressKey(key);
        }
    }

    void tap(u8 key)
    {
        headless::releaseKey(key);
        headless::pressKey(key);
        tapped = key;
    }

    void clickAt(int x, int y)
    {
        headless::setCursor(std::clamp(x, 0, 1439), std::clamp(y, 0, 899));
        tap(AEVK_LBUTTON);
    }

    // A click anywhere inside a widget given by its centre and size in screen pixels (origin at
    // the window centre, y up).
    void clickWidget(float cx, float cy, float width, float height)
    {
        int halfW = static_cast<int>(width / 2) - 2;
        int halfH = static_cast<int>(height / 2) - 2;
        clickAt(720 + static_cast<int>(cx) + between(-halfW, halfW),
                450 - static_cast<int>(cy) + between(-halfH, halfH));
    }

    void playTopScene()
    {
        Scene* top = topScene();
        if (top != lastTop) {
            noticeNewScene(top);
        }
        if (auto* game = dynamic_cast<SceneGame*>(top)) {
            deepestLevel = std::max(deepestLevel, game->getLevelIndex());
            playLevel(*game);
        } else if (dynamic_cast<SceneSandbox*>(top)) {
            playSandbox();
        } else if (dynamic_cast<SceneSetting*>(top)) {
            playSettings();
        } else if (--wait > 0) {
            return;
        } else if (dynamic_cast<ScenePause*>(top)) {
            choosePauseButton();
        } else if (dynamic_cast<SceneMainMenu*>(top)) {
            tap(homeKey);
        } else {
            // Death, transition and victory screens all go on with a click anywhere.
            clickAt(between(0, 1439), between(0, 899));
        }
    }

    void noticeNewScene(Scene* top)
    {
        lastTop = top;
        wait = between(1, 40);
        dragging = false;
        if (dynamic_cast<ScenePause*>(top)) {
            ++pauses;
        } else if (dynamic_cast<SceneDeath*>(top)) {
            ++deaths;
        } else if (dynamic_cast<SceneTransition*>(top)) {
            ++transitions;
        } else if (dynamic_cast<SceneVictory*>(top)) {
            ++victories;
        } else if (dynamic_cast<SceneMainMenu*>(top)) {
            ++menus;
        }
    }

    void playLevel(SceneGame& game)
    {
        if (stepsPerLevel > 0 && --levelStepsLeft <= 0) {
            enterExit(game);
        }
        toggle('A', 0.03, 0.05);
        toggle('D', 0.03, 0.05);
        toggle(AEVK_SPACE, 0.04, 0.3);
        toggle('R', 0.005, 0.5);
        toggle('K', 0.0005, 0.5);
        if (chance(0.15)) {
            headless::setCursor(between(0, 1439), between(0, 899));
        }
        toggle(AEVK_LBUTTON, 0.05, 0.2);
        toggle(AEVK_RBUTTON, 0.05, 0.2);
        if (chance(0.003)) {
            tap(AEVK_ESCAPE);
        }
    }

    void enterExit(SceneGame& game)
    {
        for (GameObject* obj : game.getObjects()) {
            auto* door = dynamic_cast<Door*>(obj);
            if (door && door->active && door->isExit()) {
                door->enter();
            }
        }
        levelStepsLeft = stepsPerLevel;
    }

    // Mostly continue or restart; now and then a key, a click beside the buttons, and rarely
    // back to the main menu (never while finishing levels).
    void choosePauseButton()
    {
        double pick = std::uniform_real_distribution<double>(0, 1)(rng);
        if (pick < 0.005 && stepsPerLevel == 0) {
            clickWidget(0, -300, 500, 50);
        } else if (pick < 0.10) {
            tap(AEVK_ESCAPE);
        } else if (pick < 0.13) {
            tap('R');
            ++restarts;
        } else if (pick < 0.40) {
            clickWidget(0, -150, 350, 50);
            ++restarts;
        } else if (pick < 0.45) {
            clickAt(between(0, 1439), between(0, 899));
        } else {
            clickWidget(0, 0, 450, 50);
        }
        wait = between(1, 40);
    }

    // Drags the sliders, shoots into the demonstration world, plays the effect.
    void playSettings()
    {
        if (chance(0.15)) {
            headless::setCursor(between(0, 1439), between(0, 899));
        }
        toggle(AEVK_LBUTTON, 0.05, 0.1);
        toggle('Q', 0.01, 0.3);
        if (chance(0.003)) {
            tap(AEVK_ESCAPE);
        }
    }

    void playSandbox()
    {
        if (dragging) {
            s32 x = 0;
            s32 y = 0;
            AEInputGetCursorPosition(&x, &y);
            headless::setCursor(std::clamp(x + between(-15, 15), 0, 1439),
                                std::clamp(y + between(-15, 15), 0, 899));
            if (chance(0.05)) {
                headless::releaseKey(AEVK_LBUTTON);
                dragging = false;
            }
            return;
        }
        if (chance(0.02)) {
            clickPalette();
        } else if (chance(0.03)) {
            headless::setCursor(between(0, 1439), between(0, 899));
            headless::pressKey(AEVK_LBUTTON);
            dragging = true;
        } else if (chance(0.004)) {
            tap('T');
        } else if (chance(0.0003)) {
            tap(AEVK_ESCAPE);
        }
    }

    // The palette's buttons sit in the left column, 0.2 wide and 0.1 high in normalised
    // coordinates, their lower left corners at these heights.
    void clickPalette()
    {
        static constexpr float buttonBottoms[] = {0.85f, 0.70f, 0.55f, 0.40f, 0.25f,
                                                  -0.20f, -0.35f, -0.50f, -0.65f};
        float ny = buttonBottoms[between(0, 8)] + 0.01f * static_cast<float>(between(1, 9));
        float nx = -1.0f + 0.01f * static_cast<float>(between(1, 19));
        clickAt(static_cast<int>((nx + 1) / 2 * 1440), static_cast<int>((1 - ny) / 2 * 900));
    }

    std::mt19937 rng;
    unsigned seed;
    u8 homeKey;
    bool threaded;
    Scene* lastTop = nullptr;
    int wait = 0;
    u8 tapped = 0;
    bool dragging = false;
    int stepsPerLevel = 0;
    int levelStepsLeft = 0;
};

} // namespace soak
