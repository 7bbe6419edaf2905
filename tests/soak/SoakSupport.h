// Long runs of scenes under seeded random input over the real levels, and the checks every world
// and every frame must pass during and after them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <unordered_set>

#include "level/LevelPieces.h"
#include "objects/GameObject.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/soak/RandomPlayer.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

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
// The editor's level pieces are markers that stay in the sandbox's world until taken away.
// Returns the number of faults; the first few are reported with where.
inline int checkWorld(const CellularMatrix& grid, const CellParticleSystem* particles,
                      const std::string& where, bool piecesStay = false)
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
                if (cellColour(grid, x, y) != 0u) {
                    fault(x, y, "is empty but coloured");
                }
                continue;
            }
            std::string type = "of type " + std::to_string(static_cast<int>(e->type));
            if (!seen.insert(e).second) {
                fault(x, y, type + " holds an element that sits in another cell too");
            }
            if (e->x != x || e->y != y) {
                fault(x, y, type + " holds an element that thinks it is at (" +
                                std::to_string(e->x) + ", " + std::to_string(e->y) + ")");
            }
            if (e->colourIndex < 0 || e->colourIndex >= Renderer::paletteSize) {
                fault(x, y, type + " has colour index " + std::to_string(e->colourIndex) +
                                " outside the palette");
            } else if (cellColour(grid, x, y) != renderer.paletteColour(e->colourIndex)) {
                fault(x, y, type + " does not show its colour " + std::to_string(e->colourIndex));
            }
            const bool piece =
                piecesStay && e->type == ElementType::SpecialTile &&
                pieceOfCode(static_cast<const SpecialTile*>(e)->code) != nullptr;
            if (e->type == ElementType::SpecialTile && !piece) {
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
    const bool sandbox = dynamic_cast<SceneSandbox*>(scenes.front()) != nullptr;
    return checkWorld(*grid, game ? &game->getParticles() : nullptr, where, sandbox);
}

// The scene stack holds what it may, every draw has a finite transform, every active object a
// finite position.
inline bool checkFrame(const std::string& where)
{
    // A scene that replaces itself leaves the stack empty until its successor is pushed at
    // the next step.
    size_t depth = SceneManager::instance().scenes().size();
    size_t queued = SceneManager::instance().pendingAdditions();
    if (depth + queued < 1 || depth > 2 || queued > 1) {
        ADD_FAILURE() << where << ": " << depth << " scenes on the stack, " << queued
                      << " queued";
        return false;
    }
    for (const headless::DrawCall& call : headless::draws()) {
        for (const auto& row : call.transform.m) {
            for (float value : row) {
                if (!std::isfinite(value)) {
                    ADD_FAILURE() << where << ": a draw with a transform that is not finite";
                    return false;
                }
            }
        }
    }
    Scene* bottom = depth ? SceneManager::instance().scenes().front() : nullptr;
    auto* game = dynamic_cast<SceneGame*>(bottom);
    for (const GameObject* obj : game ? game->getObjects() : ObjectList{}) {
        if (obj->active && !(std::isfinite(obj->position.x) && std::isfinite(obj->position.y))) {
            ADD_FAILURE() << where << ": an object of kind " << static_cast<int>(obj->kind)
                          << " is at a position that is not finite";
            return false;
        }
    }
    return true;
}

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

    // Runs steps of random play, or fewer when `done` says the run has got where it was going, and
    // checks the world every checkEvery steps and at the end.
    void soak(RandomPlayer& player, int steps, const std::function<bool()>& done = {},
              int checkEvery = 250)
    {
        int worldsChecked = 0;
        for (int i = 1; i <= steps; ++i) {
            player.step();
            ASSERT_TRUE(checkFrame(player.where()));
            bool last = i == steps || (done && done());
            if (i % checkEvery == 0 || last) {
                ASSERT_EQ(checkCurrentWorld(player.where()), 0);
                worldsChecked += worldUnderOverlays() ? 1 : 0;
            }
            if (last) {
                break;
            }
        }
        EXPECT_GT(worldsChecked, 0) << "the run never had a world to check";
        std::cout << player.summary() << std::endl;
    }
};

} // namespace soak
