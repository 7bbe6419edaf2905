#include <gtest/gtest.h>

#include <functional>

#include "objects/Damage.h"
#include "objects/GameObjectManager.h"
#include "objects/WormEnemy.h"
#include "tests/objects/EnemyTestSupport.h"

// Every hurt shows: a bullet, a spell, a beam or a hit on a segment makes the enemy glow for a few
// drawn frames, then it looks as before.
TEST_F(EnemyTest, EveryWayOfHurtingAnEnemyMakesItGlowForAFewFrames)
{
    struct Case {
        const char* name;
        std::function<void(WormEnemy&)> hurt;
    };
    const Case cases[] = {
        {"bullet", [](WormEnemy& worm) { hurtObject(worm, 1); }},
        {"spell", [](WormEnemy& worm) { hurtPastInvulnerability(worm, 1); }},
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
        }
        headless::clearRecords();
        drawObjects(objects, projectiles, animations, camera);
        EXPECT_FALSE(glowing()) << c.name;
    }
}
