/*
 * Tests the flying insect enemy. It covers hovering above the player while chasing, refusing a
 * move into a blocked box, and the timed attack cycle of dart, spit and retreat. It also checks
 * where the spit starts and which way it flies, the touch damage, and the blood spray on a hit and
 * sand burst on death. Most tests call chase, moveTo, attack or special directly rather than a
 * full step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/InsectEnemy.h"
#include "tests/objects/EnemyTestSupport.h"

// Fixture with an insect at (300, 300); the player from the enemy fixture starts at (1000, 100).
class InsectTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        insect = add(new InsectEnemy({300, 300}));
    }

    InsectEnemy* insect = nullptr;
};

TEST_F(InsectTest, ChaseHoversAbovePlayer)
{
    placePlayer({600, 150});
    // After 200 chase calls the insect settles about 75 pixels above the player at (600, 150).
    for (int i = 0; i < 200; ++i) {
        insect->chase(static_cast<float>(dt), grid, objects);
    }
    EXPECT_NEAR(insect->position.x, 600, 5);
    EXPECT_NEAR(insect->position.y, 225, 5);
}

TEST_F(InsectTest, BlockedStepIsNotTaken)
{
    // The box at x 305 would reach column 54.
    fillStone(54, 54, 40, 60);
    ASSERT_FALSE(insect->isBlockedAt(insect->position, grid));
    // The move right would reach the stone, so the insect stays put but still turns to face the
    // target.
    insect->moveTo(dt, {600, 300}, grid);
    EXPECT_FLOAT_EQ(insect->position.x, 300);
    EXPECT_FLOAT_EQ(insect->position.y, 300);
    EXPECT_TRUE(insect->facingRight);

    // The move left is free and covers 5 pixels in one 1/60 s step.
    insect->moveTo(dt, {0, 300}, grid);
    EXPECT_FLOAT_EQ(insect->position.x, 295);
    EXPECT_FALSE(insect->facingRight);
}

TEST_F(InsectTest, AttackCycleDartsSpitsAndBacksOff)
{
    placePlayer({1200, 300});
    insect->facingRight = true;
    const float stepLength = 50.0f * static_cast<float>(dt);
    // Frames 0 to 19 hold still and 20 to 39 dart forward at 50 px/s. Frames 40 to 59 back off at
    // that speed and spit one lava particle each, 20 in all, each flying right with a vertical
    // speed of at most zero.
    for (uint32_t frame = 0; frame < 60; ++frame) {
        insect->attackFrame = frame;
        int before = particleCount();
        float x = insect->position.x;
        insect->attack(dt, grid, particles, objects);
        bool spitting = frame >= 40;
        EXPECT_EQ(particleCount() - before, spitting ? 1 : 0) << "frame " << frame;
        float expectedMove = frame < 20 ? 0 : (spitting ? -stepLength : stepLength);
        EXPECT_NEAR(insect->position.x - x, expectedMove, 1e-4) << "frame " << frame;
        EXPECT_TRUE(insect->canAttack);
    }
    EXPECT_EQ(countParticles(ElementType::Lava, 29), 20);
    for (const CellParticle* p : particles.getParticles()) {
        EXPECT_GE(p->velocity.x, 30);
        EXPECT_LE(p->velocity.x, 50);
        EXPECT_LE(p->velocity.y, 0);
    }
    // Frame 60 wraps the cycle back to 0.
    insect->attackFrame = 60;
    insect->attack(dt, grid, particles, objects);
    EXPECT_EQ(insect->attackFrame, 0u);
}

TEST_F(InsectTest, SpitGoesTheWayItFaces)
{
    placePlayer({100, 300});
    insect->facingRight = false;
    insect->special(objects, particles, grid, static_cast<float>(dt));
    ASSERT_EQ(particleCount(), 1);
    // The spit spawns in column 45, the integer result of 275/6, which is 25 pixels left of the
    // insect at x 300.
    EXPECT_LE(particles.getParticles()[0]->velocity.x, -30);
    EXPECT_EQ(particles.getParticles()[0]->x, static_cast<int>(275 / 6));
}

TEST_F(InsectTest, AttackingInsectHurtsTheTouchedPlayer)
{
    // The player is 30 pixels to the right, near enough for the first step to attack and take a
    // heart.
    placePlayer({330, 300});
    step(*insect);
    ASSERT_EQ(insect->state, EnemyState::Attack);
    EXPECT_EQ(player->hp, 4);
    EXPECT_FLOAT_EQ(player->velocity.y, 180);
}

TEST_F(InsectTest, HurtSprayIsBloodAndDeathBurstIsSand)
{
    placePlayer({1300, 800});
    insect->hp = 4;
    insect->wasHit = 1;
    step(*insect);
    EXPECT_EQ(countParticles(ElementType::Blood, 35), 5);
    // The death step adds five more blood particles and a 25-particle sand burst of colour 14.
    insect->hp = 0;
    step(*insect);
    EXPECT_EQ(countParticles(ElementType::Blood, 35), 10);
    EXPECT_EQ(countParticles(ElementType::Sand, 14), 25);
    EXPECT_FALSE(insect->active);
}
