// Shared pieces of the object tests: an empty world, stand-in objects and cell helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/headless/HeadlessControl.h"
#include "objects/AnimationManager.h"
#include "objects/Enemy.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"
#include "world/Water.h"

// The smallest enemy: a 50 by 50 box with 5 hit points that does nothing by itself.
class TestEnemy : public Enemy {
public:
    explicit TestEnemy(AEVec2 at) : Enemy(at) { init(); }
    void update(double, ObjectList&, CellParticleSystem&, CellularMatrix&) override {}
    void draw(AnimationManager&, Camera&) override {}
    void init() override
    {
        size = {50, 50};
        hp = 5;
        updateBounds();
    }
    void chase(float, CellularMatrix&, ObjectList&) override {}
    void attack(double, CellularMatrix&, CellParticleSystem&, ObjectList&) override {}
    void moveTo(double, AEVec2, CellularMatrix&) override {}
    void special(ObjectList&, CellParticleSystem&, CellularMatrix&, float) override {}
};

// An object of any kind that writes "update <name>" and "draw <name>" into a shared journal.
class ProbeObject : public GameObject {
public:
    ProbeObject(std::string name, ObjectKind objectKind, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal)
    {
        kind = objectKind;
        active = true;
        size = {12, 12};
        updateBounds();
    }
    void update(double, ObjectList&, CellParticleSystem&, CellularMatrix&) override
    {
        journal->push_back("update " + name);
    }
    void draw(AnimationManager&, Camera&) override { journal->push_back("draw " + name); }

    std::string name;
    std::vector<std::string>* journal;
};

// An empty 240 x 150 grid (no border), a camera at rest and empty lists, freed at the end.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
        grid.init(1440, 900, 6);
        grid.clear();
        camera.init({717, 447}, 0, 1440, 900);
    }
    void TearDown() override
    {
        deleteAllObjects(objects);
        deleteAllProjectiles(projectiles);
        Renderer::instance().freeMeshes();
    }

    void putStone(int x, int y) { grid.setElement(x, y, new Stone(x, y, 0, 0)); }
    void fillStone(int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                putStone(x, y);
            }
        }
    }
    Water* putWater(int x, int y)
    {
        auto* water = new Water(x, y, 0, 22, false);
        grid.setElement(x, y, water);
        return water;
    }
    int countCells(ElementType type) const
    {
        int count = 0;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                Element* e = grid.getElement(x, y);
                count += e && e->type == type ? 1 : 0;
            }
        }
        return count;
    }
    // Aims the cursor at a world point through the camera at rest.
    void aimAt(AEVec2 world)
    {
        headless::setCursor(static_cast<s32>(world.x + 3), static_cast<s32>(897 - world.y));
    }

    CellularMatrix grid;
    CellParticleSystem particles;
    Camera camera;
    AnimationManager animations;
    ObjectList objects;
    ProjectileList projectiles;
};
