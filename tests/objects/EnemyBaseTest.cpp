/*
 * Checks enemy behaviour shared by all kinds on the EnemyTest fixture's grid, particle system,
 * object list and player, mostly through a GruntEnemy. The cases cover line of sight across cells,
 * range, box and contact tests, wander targets, strikes on the player, spawned and bled particles,
 * and worms and mages holding their posts until roused. Positions are in pixels and cells are 6
 * pixels wide, so a coordinate divided by 6 and truncated gives its cell. Most tests reuse one
 * enemy added to the fixture and rebuild the grid or particles for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "objects/Damage.h"
#include "objects/GruntEnemy.h"
#include "tests/objects/EnemyTestSupport.h"
#include "world/Blood.h"
#include "world/Lava.h"
#include "world/Sand.h"

namespace {

// A grid cell given by column and row, used to place stone and water for a case.
struct Cell {
    int x;
    int y;
};

struct SightCase {
    const char* name;
    AEVec2 from;
    AEVec2 to;
    // Before each case the grid is cleared and these stones and waters are placed; expected is the
    // line-of-sight result.
    std::vector<Cell> stones;
    std::vector<Cell> waters;
    bool expected;
};

} // namespace

TEST_F(EnemyTest, LineOfSightWalksEveryCellFromTheStart)
{
    // (100, 100) is cell (16, 16); (400, 100) is cell (66, 16); (160, 160) is cell (26, 26).
    const SightCase cases[] = {
        {"open", {100, 100}, {400, 300}, {}, {}, true},
        {"stone on the line", {100, 100}, {400, 100}, {{40, 16}}, {}, false},
        {"stone in the start cell", {100, 100}, {400, 100}, {{16, 16}}, {}, false},
        {"stone in the end cell", {100, 100}, {400, 100}, {{66, 16}}, {}, false},
        {"stone beside the line", {100, 100}, {400, 100}, {{40, 17}}, {}, true},
        {"stone on a diagonal", {100, 100}, {160, 160}, {{21, 21}}, {}, false},
        {"water is seen through", {100, 100}, {400, 100}, {}, {{40, 16}}, true},
        {"walking backwards", {400, 100}, {100, 100}, {{40, 16}}, {}, false},
    };
    GruntEnemy* grunt = add(new GruntEnemy({300, 300}));
    for (const SightCase& c : cases) {
        // Clearing per case means each case sees only its own cells.
        grid.clear();
        for (Cell s : c.stones) {
            putStone(s.x, s.y);
        }
        for (Cell w : c.waters) {
            putWater(w.x, w.y);
        }
        // A stone in the start cell (16, 16) or the end cell (66, 16) blocks, so both ends are
        // checked. A stone at (40, 17), one row off the horizontal line, does not block, water
        // never blocks, and swapping the ends keeps a blocked line blocked.
        EXPECT_EQ(grunt->hasLineOfSight(c.from, c.to, grid), c.expected) << c.name;
    }
}

TEST_F(EnemyTest, InRangeIncludesItsEdge)
{
    GruntEnemy* grunt = add(new GruntEnemy({300, 300}));
    // Range is inclusive: exactly 75 pixels counts and 75.5 does not, while (345, 345) is sqrt(45²
    // + 45²) ≈ 63.6 away.
    placePlayer({300, 375});
    EXPECT_TRUE(grunt->inRange(75, *player));
    placePlayer({300, 375.5f});
    EXPECT_FALSE(grunt->inRange(75, *player));
    placePlayer({345, 345}); // 63.6 pixels away
    EXPECT_TRUE(grunt->inRange(75, *player));
}

TEST_F(EnemyTest, WanderTargetsAreAtLeast200PixelsAway)
{
    GruntEnemy* grunt = add(new GruntEnemy({720, 450}));
    const AEVec2 starts[] = {{720, 450}, {0, 0}, {1439, 899}, {200, 700}};
    for (AEVec2 start : starts) {
        grunt->position = start;
        // There are 2000 draws from the centre, two opposite corners and an off-centre point. Each
        // target must be at least 200 pixels away, compared squared against 40000, and must lie
        // inside the 1440 by 900 world. ASSERT stops at the first bad target instead of reporting
        // it thousands of times.
        for (int i = 0; i < 2000; ++i) {
            AEVec2 target = grunt->pickWanderTarget();
            float dx = target.x - start.x;
            float dy = target.y - start.y;
            ASSERT_GE(dx * dx + dy * dy, 40000.0f);
            ASSERT_TRUE(target.x >= 0 && target.x < 1440 && target.y >= 0 && target.y < 900);
        }
    }
}

TEST_F(EnemyTest, BlockedOnlyBySolidCellsUnderItsBox)
{
    struct Case {
        const char* name;
        AEVec2 at;
        bool expected;
    };
    // Stone in cell (50, 50); the 50 x 50 box probes cells (int)((x - 25) / 6) onward.
    const Case cases[] = {
        {"centred on it", {303, 303}, true},
        {"its right column reaches it", {280, 300}, true},
        {"one cell short on the left", {268, 300}, false},
        {"above it", {303, 340}, false},
        {"its bottom row reaches it", {303, 330}, true},
    };
    GruntEnemy* grunt = add(new GruntEnemy({0, 0}));
    // Stone cell (50, 50) covers pixels 300 to 305. At y = 330 the box's bottom edge is 305, which
    // is cell (int)(305 / 6) = 50, so the box is blocked. At y = 340 the bottom is 315, cell 52,
    // above the stone.
    putStone(50, 50);
    for (const Case& c : cases) {
        EXPECT_EQ(grunt->isBlockedAt(c.at, grid), c.expected) << c.name;
    }
    grid.clear();
    // Water in the same cell does not block while sand does, so blocking follows the element's
    // solidity, not just an occupied cell.
    putWater(50, 50);
    EXPECT_FALSE(grunt->isBlockedAt({303, 303}, grid)) << "water is not solid";
    grid.clear();
    grid.setElement(50, 50, new Sand(50, 50, 0, 14));
    EXPECT_TRUE(grunt->isBlockedAt({303, 303}, grid)) << "sand is solid";
}

TEST_F(EnemyTest, TouchingThePlayerIncludesSharedEdges)
{
    // The player box spans x 91..109 and y 79..121.
    placePlayer({100, 100});
    // At x = 134 the grunt's 50-wide box has its left edge at 109, exactly the player's right
    // edge, and that counts as touching; at 134.5 a half-pixel gap remains. The positions 66, 146
    // and 54 test the other three sides the same way.
    GruntEnemy* grunt = add(new GruntEnemy({0, 0}));
    struct Case {
        AEVec2 at;
        bool expected;
    };
    const Case cases[] = {
        {{134, 100}, true}, {{134.5f, 100}, false}, {{66, 100}, true}, {{65.5f, 100}, false},
        {{100, 146}, true}, {{100, 146.5f}, false}, {{100, 54}, true}, {{100, 53.5f}, false},
    };
    for (const Case& c : cases) {
        grunt->position = c.at;
        grunt->updateBounds();
        EXPECT_EQ(grunt->touchesPlayer(objects), c.expected) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(EnemyTest, HitPlayerKnocksItAwayFromTheEnemyEvenWhileInvulnerable)
{
    struct Case {
        float playerX;
        bool facingRight; // the enemy's facing does not choose the side
        double hurtTimer;
        int hpAfter;
        float pushX;
    };
    // A player to the right of the grunt is pushed +220 and one to the left -220, whatever way the
    // grunt faces. With hurtTimer 0.3 the player keeps 5 hp but is still pushed.
    const Case cases[] = {
        {320, false, 0.0, 4, 220}, {280, true, 0.0, 4, -220}, {320, true, 0.3, 5, 220}};
    GruntEnemy* grunt = add(new GruntEnemy({300, 300}));
    for (const Case& c : cases) {
        placePlayer({c.playerX, 300});
        player->hp = 5;
        player->hurtTimer = c.hurtTimer;
        player->velocity = {-100, -50};
        player->grounded = true;
        grunt->facingRight = c.facingRight;
        strikePlayer(*grunt, objects);
        EXPECT_EQ(player->hp, c.hpAfter);
        // The starting velocity (-100, -50) is replaced rather than added to, so x is exactly ±220
        // and y is 180.
        EXPECT_FLOAT_EQ(player->velocity.x, c.pushX);
        EXPECT_FLOAT_EQ(player->velocity.y, 180);
        EXPECT_FALSE(player->grounded);
    }
}

TEST_F(EnemyTest, AStrikeWithoutAPlayerDoesNothing)
{
    ObjectList empty;
    // This grunt lives on the stack, outside the fixture's objects, and strikePlayer must cope
    // with a list holding no player.
    GruntEnemy grunt({300, 300});
    strikePlayer(grunt, empty);
    EXPECT_FALSE(grunt.touchesPlayer(empty));

    // In a list holding only the grunt, the strike must not treat the enemy as the player, so it
    // keeps hp 5 and gets no push.
    ObjectList enemiesOnly{&grunt};
    grunt.velocity = {0, 0};
    strikePlayer(grunt, enemiesOnly);
    EXPECT_EQ(grunt.hp, 5);
    EXPECT_FLOAT_EQ(grunt.velocity.x, 0);
}

TEST_F(EnemyTest, SpawnedParticlesCarryTheirMaterial)
{
    const ElementType cases[] = {ElementType::Sand, ElementType::Blood, ElementType::Water,
                                 ElementType::Lava};
    GruntEnemy* grunt = add(new GruntEnemy({300, 300}));
    for (ElementType material : cases) {
        particles.clear();
        // Truncation puts (100.7, 59.9) in cell (16, 9), since 100.7 / 6 ≈ 16.8 and 59.9 / 6 ≈
        // 9.98. Each of the four flying materials keeps its type, its colour index 21 and the
        // given vertical speed, and uses mesh 0.
        grunt->spawnCellParticle(particles, {100.7f, 59.9f}, {3, 4}, material, 21);
        ASSERT_EQ(particleCount(), 1);
        const CellParticle* p = particles.getParticles()[0];
        EXPECT_EQ(p->element->type, material);
        EXPECT_EQ(p->element->colourIndex, 21);
        EXPECT_EQ(p->element->meshIndex, 0);
        EXPECT_EQ(p->x, 16);
        EXPECT_EQ(p->y, 9);
        EXPECT_FLOAT_EQ(p->velocity.y, 4);
    }
    particles.clear();
    // Stone is not a flying material, so no particle is added.
    grunt->spawnCellParticle(particles, {100, 100}, {0, 0}, ElementType::Stone, 21);
    EXPECT_EQ(particleCount(), 0) << "only sand, blood, water and lava fly";
}

TEST_F(EnemyTest, BleedSpraysFiveDropsAndBurstsAtDeath)
{
    struct Case {
        const char* name;
        int hp;
        ElementType material;
        int colour;
        ElementType dropType;
        int dropColour;
        ElementType burstType;
    };
    const Case cases[] = {
        {"hurt", 3, ElementType::Sand, 14, ElementType::Blood, 35, ElementType::Sand},
        {"dead, blood then sand", 0, ElementType::Sand, 14, ElementType::Blood, 35, ElementType::Sand},
        {"dead, blood then blood", 0, ElementType::Blood, 35, ElementType::Blood, 35, ElementType::Blood},
        {"dead, even a water enemy bleeds", 0, ElementType::Water, 22, ElementType::Blood, 35,
         ElementType::Water},
    };
    for (const Case& c : cases) {
        particles.clear();
        GruntEnemy grunt({300, 300});
        grunt.hp = c.hp;
        // At (300, 300) the enemy is in cell (50, 50). Each bleed sends five blood drops of colour
        // 35 from that cell with a vertical speed of at least 30. At hp 0, 25 more particles of
        // the enemy's own material and colour follow, with x speed at most -5 and within 5 columns
        // of 50, and the enemy becomes inactive and not alive.
        grunt.bleed(dt, particles, {300, 300}, c.material, c.colour);
        const auto& flying = particles.getParticles();
        bool dead = c.hp <= 0;
        ASSERT_EQ(static_cast<int>(flying.size()), dead ? 30 : 5) << c.name;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(flying[i]->element->type, c.dropType) << c.name;
            EXPECT_EQ(flying[i]->element->colourIndex, c.dropColour) << c.name;
            EXPECT_EQ(flying[i]->x, 50);
            EXPECT_EQ(flying[i]->y, 50);
            EXPECT_GE(flying[i]->velocity.y, 30);
        }
        for (size_t i = 5; i < flying.size(); ++i) {
            EXPECT_EQ(flying[i]->element->type, c.burstType) << c.name;
            EXPECT_EQ(flying[i]->element->colourIndex, c.colour) << c.name;
            EXPECT_LE(flying[i]->velocity.x, -5);
            EXPECT_NEAR(flying[i]->x, 50, 5);
        }
        EXPECT_EQ(grunt.active, !dead) << c.name;
        EXPECT_EQ(grunt.alive, !dead) << c.name;
    }
}

TEST_F(EnemyTest, SpraysStartInsideTheWorld)
{
    GruntEnemy grunt({300, 300});
    grunt.hp = 0;
    // (-40, 2000) lies outside the 1440 by 900 world, yet every particle must start in a cell the
    // grid accepts.
    grunt.bleed(dt, particles, {-40, 2000}, ElementType::Sand, 0);
    for (const CellParticle* p : particles.getParticles()) {
        EXPECT_TRUE(grid.inBounds(p->x, p->y)) << p->x << ", " << p->y;
    }
}

// The worm and the mage keep to where they were placed until the player comes near in sight or
// hurts them; the mage casts nothing meanwhile, though the player stands within its casting range.
TEST_F(EnemyTest, WormAndMageKeepToTheirPostsUntilRoused)
{
    struct Kind {
        const char* name;
        Enemy* (*make)(AEVec2);
        float reach; // how far the post lets it stray, a step of flight included
    };
    const Kind kinds[] = {
        {"worm", [](AEVec2 at) -> Enemy* { return new WormEnemy(at); }, 100 + 5},
        {"mage", [](AEVec2 at) -> Enemy* { return new MageEnemy(at); }, 50 + 5},
    };
    struct Cause {
        const char* name;
        AEVec2 playerAt;
        bool wallBetween;
        int hurt;
        bool wasHit;
        bool roused;
    };
    const AEVec2 post{720, 600};
    // A player 620 pixels off is too far to rouse the enemy even in plain sight. The stone band
    // over rows 70 to 72 (pixels 420 to 437) lies between y 300 and y 600 and hides a player 300
    // pixels off; without the band that player rouses it. Losing one hp rouses it with or without
    // wasHit set.
    const Cause causes[] = {
        {"player 620 px off in sight", {100, 600}, false, 0, false, false},
        {"player 300 px off behind stone", {720, 300}, true, 0, false, false},
        {"player 300 px off in sight", {720, 300}, false, 0, false, true},
        {"a bullet from afar", {100, 600}, false, 1, true, true},
        {"a beam from afar", {100, 600}, false, 1, false, true},
    };
    for (const Kind& kind : kinds) {
        for (const Cause& cause : causes) {
            const std::string what = std::string(kind.name) + ", " + cause.name;
            grid.clear();
            particles.clear();
            if (cause.wallBetween) {
                fillStone(100, 140, 70, 72);
            }
            placePlayer(cause.playerAt);
            Enemy* enemy = add(kind.make(post));
            enemy->hp -= cause.hurt;
            enemy->wasHit = cause.wasHit ? 1 : 0;
            // The loop stops once the enemy is roused; until then each step must keep it within
            // reach of the post on both axes and in the Wander state.
            for (int i = 0; i < 600; ++i) {
                step(*enemy);
                if (enemy->roused) {
                    break;
                }
                ASSERT_LE(std::fabs(enemy->position.x - post.x), kind.reach) << what;
                ASSERT_LE(std::fabs(enemy->position.y - post.y), kind.reach) << what;
                ASSERT_EQ(enemy->state, EnemyState::Wander) << what;
            }
            EXPECT_EQ(enemy->roused, cause.roused) << what;
            // Particles were cleared at the start of the case, so a calm enemy must have added
            // none: the mage cast nothing.
            if (!cause.roused) {
                EXPECT_EQ(particleCount(), 0) << what << ": nothing was cast";
            }
            // The enemy stays in the fixture's object list, so it is marked inactive before the
            // next case.
            enemy->active = false;
        }
    }
}
