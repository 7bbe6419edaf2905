/*
 * Tests the grunt enemy on a one-row stone floor. It covers how long an attack holds, how sight
 * through stone chooses between wander and chase, and chasing along x only. It also checks the
 * blood spray per hit and the death burst, the knock-back its attack gives the player, and the
 * clamp that keeps it inside the world. Each test steps the grunt through the shared enemy
 * fixture, which refreshes both boxes before every update.
 */
#include <gtest/gtest.h>

#include "objects/GruntEnemy.h"
#include "objects/Physics.h"
#include "tests/objects/EnemyTestSupport.h"

namespace {

// A grunt standing on a stone floor (row 0) bobs between y 31.8 and 32.
constexpr float floorY = 31;

} // namespace

// Fixture with a stone floor across columns 0 to 239 of row 0 and a grunt standing on it at x 300.
class GruntTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        fillStone(0, 239, 0, 0);
        grunt = add(new GruntEnemy({300, floorY}));
    }

    // A fixed step with its step of the animations, then the frame's draw.
    void stepAndDraw()
    {
        step(*grunt);
        grunt->animate(animations);
        grunt->draw(animations, camera);
    }

    GruntEnemy* grunt = nullptr;
};

TEST_F(GruntTest, AttackHoldsUntilTheAttackHasRunItsCourse)
{
    // The player is 70 pixels to the grunt's right, close enough for the first step to start an
    // attack and clear canAttack.
    placePlayer({370, floorY});
    stepAndDraw();
    ASSERT_EQ(grunt->state, EnemyState::Attack);
    EXPECT_FALSE(grunt->canAttack);

    placePlayer({1300, floorY}); // far out of sight range
    // The first step already counted as attack; the loop caps at 200 so a stuck attack fails.
    int attackSteps = 1;
    while (grunt->state == EnemyState::Attack && attackSteps < 200) {
        stepAndDraw();
        attackSteps += grunt->state == EnemyState::Attack ? 1 : 0;
    }
    // The 60th attack frame ends the attack; only then does the grunt give up.
    EXPECT_EQ(attackSteps, 61);
    EXPECT_EQ(grunt->state, EnemyState::Wander);
}

TEST_F(GruntTest, WanderAndChaseDependOnSight)
{
    struct Case {
        const char* name;
        bool wall;
        EnemyState expected;
    };
    // The wall is stone in column 75, rows 1 to 100, between the grunt at x 300 and the player at
    // x 600; the blocked line of sight keeps the grunt wandering.
    const Case cases[] = {{"behind a stone wall", true, EnemyState::Wander},
                          {"in the open", false, EnemyState::Chase}};
    placePlayer({600, floorY});
    for (const Case& c : cases) {
        // Each case rebuilds the grid and puts the grunt back to Wander, so the first case's wall
        // and state do not carry over.
        grid.clear();
        fillStone(0, 239, 0, 0);
        if (c.wall) {
            fillStone(75, 75, 1, 100);
        }
        grunt->state = EnemyState::Wander;
        step(*grunt);
        EXPECT_EQ(grunt->state, c.expected) << c.name;
    }
}

TEST_F(GruntTest, ChaseFollowsOnlyThePlayersX)
{
    // The player is far above the floor, yet the grunt must stay between y 31 and 32 while heading
    // right.
    placePlayer({500, 300}); // on a ledge above
    float startX = grunt->position.x;
    for (int i = 0; i < 60; ++i) {
        step(*grunt);
        ASSERT_EQ(grunt->state, EnemyState::Chase);
        ASSERT_GE(grunt->position.y, floorY);
        ASSERT_LE(grunt->position.y, floorY + 1);
    }
    EXPECT_GT(grunt->position.x, startX + 10);
    EXPECT_TRUE(grunt->facingRight);
}

TEST_F(GruntTest, FiveHitsKillWithBloodSprays)
{
    // The player is far away, so the grunt never attacks and every particle comes from the hits.
    placePlayer({1300, 500});
    // Each hit takes one hp and raises wasHit; the step clears the flag and adds five blood
    // particles of colour 35.
    for (int hit = 1; hit <= 2; ++hit) {
        grunt->hp -= 1;
        grunt->wasHit = 1;
        step(*grunt);
        EXPECT_EQ(grunt->wasHit, 0);
        EXPECT_EQ(countParticles(ElementType::Blood, 35), 5 * hit);
    }
    EXPECT_EQ(grunt->hp, 3);
    step(*grunt);
    EXPECT_EQ(particleCount(), 10) << "no spray without a hit";

    for (int hit = 3; hit <= 5; ++hit) {
        grunt->hp -= 1;
        grunt->wasHit = 1;
        step(*grunt);
    }
    // The fifth hit takes hp from 1 to 0. That gives 25 particles from five sprays plus a
    // 25-particle death burst of the same blood, and the grunt ends inactive and dead.
    EXPECT_EQ(countParticles(ElementType::Blood, 35), 5 * 5 + 25);
    EXPECT_EQ(particleCount(), 50);
    EXPECT_FALSE(grunt->active);
    EXPECT_FALSE(grunt->alive);
}

TEST_F(GruntTest, AttackingGruntHurtsAndPushesTheTouchedPlayer)
{
    // The player overlaps the grunt from the start, so the first step attacks: one heart is lost
    // and the player is pushed 220 to the right and 180 up.
    placePlayer({330, floorY + 10}); // overlapping the grunt's right half
    player->velocity = {0, 0};
    step(*grunt);
    ASSERT_EQ(grunt->state, EnemyState::Attack);
    EXPECT_EQ(player->hp, 4);
    EXPECT_FLOAT_EQ(player->velocity.x, 220);
    EXPECT_FLOAT_EQ(player->velocity.y, 180);

    player->velocity = {0, 0};
    // The velocity was zeroed, so a second 220 can only come from a second knock-back.
    step(*grunt); // invulnerable now, but knocked back again
    EXPECT_EQ(player->hp, 4);
    EXPECT_FLOAT_EQ(player->velocity.x, 220);
}

TEST_F(GruntTest, OneTouchCostsOneHeartAndKnocksThePlayerOutOfReach)
{
    // The player stands idle against an attacking grunt; both move by their own rules.
    placePlayer({330, floorY + 11});
    // Marked as standing, so the player's own update starts from the ground.
    player->grounded = true;
    int stepsToClear = 0;
    for (int i = 0; i < 60; ++i) {
        player->updateBounds();
        player->update(dt, objects, particles, grid);
        step(*grunt);
        grunt->animate(animations);
        // Record the first step at which the two boxes stop overlapping.
        if (stepsToClear == 0 && !overlaps(grunt->bounds, player->bounds)) {
            stepsToClear = i + 1;
        }
    }
    EXPECT_EQ(player->hp, 4);
    EXPECT_GT(stepsToClear, 0);
    EXPECT_LE(stepsToClear, 10) << "the knock-back carries the player clear at once";
    EXPECT_GT(player->bounds.min.x, grunt->bounds.max.x + 20);
}

TEST_F(GruntTest, StaysInsideTheWorld)
{
    // The grunt is placed far left of and above the world; one step must bring x to at least 25
    // and y to at most 876.
    grunt->position = {-100, 2000};
    step(*grunt);
    EXPECT_GE(grunt->position.x, 25);
    EXPECT_LE(grunt->position.y, 875 + 1);
}
