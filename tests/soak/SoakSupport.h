// Long runs of scenes under seeded random input over the real levels, and the checks every world
// and every frame must pass during and after them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>

#include "objects/Door.h"
#include "objects/GameObject.h"
#include "render/Renderer.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/scenes/SceneTestSupport.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"

namespace soak {

namespace fs = std::filesystem;

// A positive integer from the environment, or the fallback when unset or not such a number.
inline int envInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text) {
        return fallback;
    }
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return *end == '\0' && value > 0 && value < 100000000 ? static_cast<int>(value) : fallback;
}

inline int soakSteps(int fallback)
{
    return envInt("GRAINFIRE_SOAK_STEPS", fallback);
}

// GRAINFIRE_SOAK_SEED replays one run of any soak test.
inline unsigned soakSeed(unsigned fallback)
{
    return static_cast<unsigned>(envInt("GRAINFIRE_SOAK_SEED", static_cast<int>(fallback)));
}

inline Scene* topScene()
{
    const auto& scenes = SceneManager::instance().scenes();
    return scenes.empty() ? nullptr : scenes.back();
}

// The grid of the scene at the bottom of the stack, when it has one: the world under any overlay.
inline CellularMatrix* worldUnderOverlays()
{
    const auto& scenes = SceneManager::instance().scenes();
    if (scenes.empty()) {
        return nullptr;
    }
    if (auto* game = dynamic_cast<SceneGame*>(scenes.front())) {
        return &game->getGrid();
    }
    if (auto* sandbox = dynamic_cast<SceneSandbox*>(scenes.front())) {
        return &sandbox->getGrid();
    }
    if (auto* settings = dynamic_cast<SceneSetting*>(scenes.front())) {
        return &settings->getGrid();
    }
    return nullptr;
}

// Every element knows its own cell and shows its own palette colour, no element sits in two cells
// or also flies as a particle, empty cells are colour 0, and no object stamp outlives the step.
// Returns the number of faults; the first few are reported with where.
inline int checkWorld(const CellularMatrix& grid, const CellParticleSystem* particles,
                      const std::string& where)
{
    constexpr int reported = 5;
    const Renderer& renderer = Renderer::instance();
    std::unordered_set<const Element*> seen;
    seen.reserve(static_cast<size_t>(grid.getRows() * grid.getCols()));
    int faults = 0;
    auto fault = [&](int x, int y, const std::string& what) {
        if (++faults <= reported) {
            ADD_FAILURE() << where << ": cell (" << x << ", " << y << ") " << what;
        }
    };
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* e = grid.getElement(x, y);
            if (!e) {
                if (grid.getColour(x, y) != 0u) {
                    fault(x, y, "is empty but coloured");
                }
                continue;
            }
            std::string type = "of type " + std::to_string(static_cast<int>(e->type));
            if (!seen.insert(e).second) {
                fault(x, y, type + " holds an element that sits in another cell too");
            }
            if (e->x != x || e->y != y) {
                fault(x, y, type + " holds an element that thinks it is at (" + std::to_string(e->x) +
                                ", " + std::to_string(e->y) + ")");
            }
            if (e->colourIndex < 0 || e->colourIndex >= Renderer::paletteSize) {
                fault(x, y, type + " has colour index " + std::to_string(e->colourIndex) +
                                " outside the palette");
            } else if (grid.getColour(x, y) != renderer.paletteColour(e->colourIndex)) {
                fault(x, y, type + " does not show its colour " + std::to_string(e->colourIndex));
            }
            if (e->type == ElementType::SpecialTile) {
                fault(x, y, "still holds a special tile after the step");
            }
        }
    }
    for (const CellParticle* particle : particles ? particles->getParticles()
                                                  : std::vector<CellParticle*>{}) {
        if (seen.count(particle->element)) {
            fault(particle->x, particle->y, "holds an element that also flies as a particle");
        }
    }
    return faults;
}

// Checks the world of the bottom scene, if it has one.
inline int checkCurrentWorld(const std::string& where)
{
    CellularMatrix* grid = worldUnderOverlays();
    if (!grid) {
        return 0;
    }
    const auto& scenes = SceneManager::instance().scenes();
    auto* game = dynamic_cast<SceneGame*>(scenes.front());
    return checkWorld(*grid, game ? &game->getParticles() : nullptr, where);
}

// A player that presses keys and clicks at random, steered by one seed. It plays whatever scene is
// on top: runs, jumps, reloads and shoots in a level, opens the pause overlay and picks its buttons,
// clicks through the death, transition and victory screens, and paints in the sandbox.
class RandomPlayer {
public:
    // homeKey is the main menu key that leads back to what is being soaked ('1' play, '2' sandbox).
    RandomPlayer(unsigned seed, u8 homeKey, bool threaded = false)
        : rng(seed), seed(seed), homeKey(homeKey), threaded(threaded)
    {
    }

    // Random play seldom reaches an exit door: with this on, the player walks through the exit
    // after a few hundred steps in a level, so the run goes on through every level.
    void finishLevelsNow(bool on)
    {
        finishesLevels = on;
        levelStepsLeft = between(200, 800);
    }

    // Chooses this step's input, runs one fixed step and one draw, and checks the frame. False
    // (with the failure reported) when the frame broke a rule. The headless records then hold
    // this step's alone.
    bool step()
    {
        chooseInput();
        if (threaded) {
            for (Scene* scene : SceneManager::instance().scenes()) {
                if (auto* game = dynamic_cast<SceneGame*>(scene)) {
                    game->setThreadedStep(true);
                }
            }
        }
        headless::clearRecords();
        SceneManager::instance().fixedUpdate(1.0 / 60.0);
        SceneManager::instance().draw(1.0 / 60.0);
        bool sound = checkFrame();
        headless::nextFrame();
        ++steps;
        return sound;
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

    void chooseInput()
    {
        if (tapped) {
            headless::releaseKey(tapped);
            tapped = 0;
        }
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
        if (finishesLevels && --levelStepsLeft <= 0) {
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
        levelStepsLeft = between(200, 800);
    }

    // Mostly continue or restart; now and then a key, a click beside the buttons, and rarely
    // back to the main menu.
    void choosePauseButton()
    {
        double pick = std::uniform_real_distribution<double>(0, 1)(rng);
        if (pick < 0.005) {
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

    bool checkFrame()
    {
        // A scene that replaces itself leaves the stack empty until its successor is pushed at
        // the next step.
        size_t depth = SceneManager::instance().scenes().size();
        size_t queued = SceneManager::instance().pendingAdditions();
        if (depth + queued < 1 || depth > 2 || queued > 1) {
            ADD_FAILURE() << where() << ": " << depth << " scenes on the stack, " << queued
                          << " queued";
            return false;
        }
        for (const headless::DrawCall& call : headless::draws()) {
            for (const auto& row : call.transform.m) {
                for (float value : row) {
                    if (!std::isfinite(value)) {
                        ADD_FAILURE() << where() << ": a draw with a transform that is not finite";
                        return false;
                    }
                }
            }
        }
        Scene* bottom = depth ? SceneManager::instance().scenes().front() : nullptr;
        auto* game = dynamic_cast<SceneGame*>(bottom);
        for (const GameObject* obj : game ? game->getObjects() : ObjectList{}) {
            if (obj->active && !(std::isfinite(obj->position.x) && std::isfinite(obj->position.y))) {
                ADD_FAILURE() << where() << ": an object of kind " << static_cast<int>(obj->kind)
                              << " is at a position that is not finite";
                return false;
            }
        }
        return true;
    }

    std::mt19937 rng;
    unsigned seed;
    u8 homeKey;
    bool threaded;
    Scene* lastTop = nullptr;
    int wait = 0;
    u8 tapped = 0;
    bool dragging = false;
    bool finishesLevels = false;
    int levelStepsLeft = 0;
};

// A scratch asset tree whose Levels folder links to the real level files.
class RealLevelsTest : public scenetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        for (const auto& entry : fs::directory_iterator(original / "Assets" / "Levels")) {
            fs::create_symlink(entry.path(), root / "Assets" / "Levels" / entry.path().filename());
        }
    }

    // Runs steps of random play and checks the world every checkEvery steps and at the end.
    void soak(RandomPlayer& player, int steps, int checkEvery = 250)
    {
        int worldsChecked = 0;
        for (int i = 1; i <= steps; ++i) {
            ASSERT_TRUE(player.step());
            if (i % checkEvery == 0 || i == steps) {
                ASSERT_EQ(checkCurrentWorld(player.where()), 0);
                worldsChecked += worldUnderOverlays() ? 1 : 0;
            }
        }
        EXPECT_GT(worldsChecked, 0) << "the run never had a world to check";
        std::cout << player.summary() << std::endl;
    }
};

} // namespace soak
