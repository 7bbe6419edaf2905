#include <gtest/gtest.h>

#include <functional>

#include "objects/Damage.h"
#include "objects/GameObjectManager.h"
#include "objects/GruntEnemy.h"
#include "objects/Physics.h"
#include "objects/ProjectileContacts.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "objects/WormEnemy.h"
#include "tests/objects/EnemyTestSupport.h"

// Every hurt shows: a bullet, a spell, a beam or a hit on a segment makes the enemy glow for a few
// steps, then it looks as before.
TEST_F(EnemyTest, EveryWayOfHurtingAnEnemyMakesItGlowForAFewFrames)
{
    struct Case {
        const char* name;
        std::function<void(WormEnemy&)> hurt;
    };
    const Case cases[] = {
        {"bullet", [](WormEnemy& worm) { hurtObject(worm, 1); }},
        {"beam", [](WormEnemy& worm) { hurtByBeam(worm, 1); }},
        {"segment", [](WormEnemy& worm) { hurtWormSegment(worm, 3, 1); }},
    };
    auto* worm = add(new WormEnemy({600, 600}));
    // The worm's segments are flat squares: glowing, they are full red with a little green.
    auto glowing = [] {
        for (const headless::DrawCall& draw : headless::draws()) {
            if (draw.renderMode == AE_GFX_RM_COLOR && draw.add[0] == 1.0f && draw.add[1] < 0.5f) {
                return true;
            }
        }
        return false;
    };
    for (const Case& c : cases) {
        c.hurt(*worm);
        for (int frame = 0; frame < Enemy::hitFlashFrames; ++frame) {
            headless::clearRecords();
            drawObjects(objects, projectiles, animations, camera);
            EXPECT_TRUE(glowing()) << c.name << ", frame " << frame;
            animateObjects(objects, animations);
        }
        headless::clearRecords();
        drawObjects(objects, projectiles, animations, camera);
        EXPECT_FALSE(glowing()) << c.name;
    }
}

// The player's one damage rule: a black hole, a fireball and a grunt's touch landing in the same
// invulnerability window cost one heart together.
TEST_F(EnemyTest, ABlackHoleAFireballAndATouchInOneWindowCostOneHeart)
{
    auto* mage = add(new MageEnemy({300, 300}));
    auto* grunt = add(new GruntEnemy({1000, 100}));
    placePlayer({1000, 100});
    mage->spell = MageSpell::BlackHole;
    mage->special(objects, particles, grid,
                  static_cast<float>(dt)); // placed, still growing
    mage->spellTimer = 1.0f;
    mage->spellPosition = player->position;
    mage->special(objects, particles, grid, static_cast<float>(dt));
    EXPECT_EQ(player->hp, 4) << "the grown hole hurts";
    strikePlayer(*grunt, objects);
    hurtObject(*player, 1); // a fireball's blast
    mage->special(objects, particles, grid, static_cast<float>(dt));
    EXPECT_EQ(player->hp, 4) << "nothing more within the window";
}

// The lava pistol can kill what flies: a lava cell thrown into a hovering mage's box burns it, one
// hit point per cell; a grain of sand does not.
TEST_F(EnemyTest, FlyingLavaBurnsAMageInTheAirOncePerCell)
{
    auto* mage = add(new MageEnemy({600, 603}));
    mage->updateBounds();
    stampObjects(grid, objects);
    for (int y : {99, 100, 101}) {
        particles.addParticle(new Lava(60, y, 0, 27, false), 60, y, {300, 0});
    }
    particles.addParticle(new Sand(60, 98, 0, 14), 60, 98, {300, 0});
    for (int i = 0; i < 60; ++i) {
        particles.update(grid, dt);
        burnEnemiesStruckByLava(objects, particles);
    }
    clearStamps(grid);
    EXPECT_EQ(mage->hp, 2) << "three lava cells, three hit points";
    EXPECT_EQ(mage->flashFrames, Enemy::hitFlashFrames);
}
