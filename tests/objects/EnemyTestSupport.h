// The enemy tests' world: an empty grid with the player at objects[0], fixed random draws, and the
// state shared by all mages and all worms back at its start values.
#pragma once

#include <cstdlib>

#include "core/Random.h"
#include "objects/BluePlayer.h"
#include "objects/MageEnemy.h"
#include "objects/WormEnemy.h"
#include "tests/objects/ObjectsTestSupport.h"

class EnemyTest : public WorldTest {
protected:
    static constexpr double dt = 1.0 / 60.0;

    void SetUp() override
    {
        WorldTest::SetUp();
        seedRandom(1);
        MageEnemy::resetSharedState();
        WormEnemy::resetSharedTimer();
        player = new BluePlayer({1000, 100});
        objects.push_back(player);
    }

    template <class T>
    T* add(T* enemy)
    {
        objects.push_back(enemy);
        return enemy;
    }

    void placePlayer(AEVec2 at)
    {
        player->position = at;
        player->updateBounds();
    }

    // One fixed step of one enemy, with the boxes refreshed as the update pass does.
    void step(Enemy& enemy, int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            player->updateBounds();
            enemy.updateBounds();
            enemy.update(dt, objects, particles, grid);
        }
    }

    void fillBedrock(int x0, int x1, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                grid.setElement(x, y, new Bedrock(x, y, 0, 0));
            }
        }
    }

    int countParticles(ElementType type, int colourIndex) const
    {
        int count = 0;
        for (const CellParticle* p : particles.getParticles()) {
            count += p->element->type == type && p->element->colourIndex == colourIndex ? 1 : 0;
        }
        return count;
    }

    int particleCount() const { return static_cast<int>(particles.getParticles().size()); }

    BluePlayer* player = nullptr;
};
