/*
 * Tests WormEnemy on the EnemyTest fixture. The cases cover its 25-segment spawn column, clamping
 * into the world, flight through stone and bedrock, how the tail follows the head, and bleeding at
 * the hit segment. They also cover the burst on death, the chase timer shared by all worms, sight
 * blocked by rock, the head's bite and knockback, and the drawing. spawn adds a worm to the
 * fixture so step and the shared player see it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "objects/WormEnemy.h"
#include "render/Palette.h"
#include "tests/objects/EnemyTestSupport.h"

class WormTest : public EnemyTest {
protected:
    WormEnemy* spawn(AEVec2 at) { return add(new WormEnemy(at)); }
};

TEST_F(WormTest, StartsAsAColumnBelowItsHead)
{
    WormEnemy* worm = spawn({600, 700});
    // Segment i starts at y = 700 - 25 * i, so segment 24 is at y = 100.
    ASSERT_EQ(worm->segments.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_FLOAT_EQ(worm->segments[i].x, 600);
        EXPECT_FLOAT_EQ(worm->segments[i].y, 700 - 25.0f * i);
    }
    // 625 pixels from the top of the head to the bottom of the tail.
    EXPECT_FLOAT_EQ((worm->segments[0].y + 12.5f) - (worm->segments[24].y - 12.5f), 625);
}

TEST_F(WormTest, ColumnIsClampedIntoTheWorld)
{
    WormEnemy* worm = spawn({600, 300});
    // 300 - 25 * 24 = -300 before any step.
    EXPECT_FLOAT_EQ(worm->segments[24].y, -300);
    step(*worm);
    for (const AEVec2& p : worm->segments) {
        // The bounds 12.5 and 887.5 keep a 25 px segment within 0 to 900.
        EXPECT_GE(p.y, 12.5f);
        EXPECT_LE(p.y, 887.5f);
    }
    ASSERT_EQ(worm->segmentBoxes.size(), 25u);
    // Box 24 is built from y = -300 before clamping: -300 - 12.5 = -312.5.
    EXPECT_FLOAT_EQ(worm->segmentBoxes[24].min.y, -312.5f)
        << "the boxes show the segments before the step";
}

TEST_F(WormTest, FliesThroughStoneAndBedrock)
{
    fillStone(80, 120, 40, 60);
    fillBedrock(121, 160, 40, 60);
    int cells = countCells(ElementType::Stone) + countCells(ElementType::Bedrock);
    WormEnemy* worm = spawn({400, 300});
    // The head moves 250 px/s toward its target; on the target's row it gains exactly one step of
    // x each call.
    const float stepLength = 250.0f * static_cast<float>(dt);
    for (int i = 1; i <= 120; ++i) {
        worm->moveTo(dt, {1200, 300}, grid);
        ASSERT_NEAR(worm->position.x, 400 + i * stepLength, 1e-2);
    }
    EXPECT_FLOAT_EQ(worm->position.y, 300);
    // The cell counts are unchanged, so the worm passes through without digging.
    EXPECT_EQ(countCells(ElementType::Stone) + countCells(ElementType::Bedrock), cells);
}

TEST_F(WormTest, TailClosesUpBehindTheHead)
{
    WormEnemy* worm = spawn({600, 800});
    // Targeting its own position keeps the head still.
    worm->moveTo(dt, worm->position, grid); // the head stays put
    EXPECT_FLOAT_EQ(worm->segments[0].y, 800);
    // Each segment closes to 80 % of its gap to where its predecessor was.
    for (int i = 1; i < 25; ++i) {
        // Segment i's predecessor was at 800 - 25(i - 1), so it ends 20 px behind it; for segment
        // 1, 800 - 20 = 780.
        EXPECT_FLOAT_EQ(worm->segments[i].y, 800 - 25.0f * (i - 1) - 20) << "segment " << i;
    }
    for (int i = 0; i < 400; ++i) {
        worm->moveTo(dt, worm->position, grid);
    }
    for (int i = 1; i < 25; ++i) {
        // After 400 more steps, segment i lies within 2.24 * i px of the head.
        EXPECT_LE(800 - worm->segments[i].y, 2.24f * i + 1e-3f) << "segment " << i;
    }
}

TEST_F(WormTest, HitSegmentBleedsWhereItWasHit)
{
    struct Case {
        int hitSegment;
        int drops;
    };
    // Segments 7 and 0 are in range and bleed five drops; -1 and 25 are out of range and bleed
    // none.
    const Case cases[] = {{7, 5}, {-1, 0}, {25, 0}, {0, 5}};
    for (const Case& c : cases) {
        particles.clear();
        WormEnemy* worm = spawn({600, 800});
        // Only the in-range cases have drops, so only their position is compared.
        AEVec2 hitAt = c.hitSegment >= 0 && c.hitSegment < 25 ? worm->segments[c.hitSegment]
                                                              : AEVec2{0, 0};
        worm->hp -= 1;
        worm->wasHit = 1;
        worm->hitSegment = c.hitSegment;
        step(*worm);
        EXPECT_EQ(particleCount(), c.drops) << "segment " << c.hitSegment;
        EXPECT_EQ(countParticles(ElementType::Blood, 35), c.drops);
        for (const CellParticle* p : particles.getParticles()) {
            // Particles sit on 6 px cells: the cell index is the pixel coordinate over 6,
            // truncated.
            EXPECT_EQ(p->x, static_cast<int>(hitAt.x / 6));
            EXPECT_EQ(p->y, static_cast<int>(hitAt.y / 6));
        }
        // hitSegment is kept, while wasHit is cleared by the step.
        EXPECT_EQ(worm->hitSegment, c.hitSegment);
        EXPECT_EQ(worm->wasHit, 0);
        // Retired before the next case spawns a fresh worm.
        worm->active = false;
    }
}

TEST_F(WormTest, TenHitsBurstEverySegment)
{
    WormEnemy* worm = spawn({600, 800});
    for (int hit = 1; hit <= 10; ++hit) {
        worm->hp -= 1;
        worm->wasHit = 1;
        worm->hitSegment = 7;
        step(*worm);
    }
    EXPECT_FALSE(worm->active);
    EXPECT_FALSE(worm->alive);
    // Nine hits bleed 5 drops each; the tenth kills, bursting 30 particles from each of 25
    // segments (5 blood and 25 sand).
    EXPECT_EQ(particleCount(), 9 * 5 + 25 * 30);
    EXPECT_EQ(countParticles(ElementType::Blood, 35), 9 * 5 + 25 * 5);
    EXPECT_EQ(countParticles(ElementType::Sand, 14), 25 * 25);
}

TEST_F(WormTest, ChasesOnlyOnceTheSharedTimerHasRunTwoSeconds)
{
    placePlayer({900, 600});
    WormEnemy* worm = spawn({600, 600});
    int firstChase = 0;
    for (int i = 1; i <= 200 && firstChase == 0; ++i) {
        step(*worm);
        if (worm->state == EnemyState::Chase) {
            firstChase = i;
        }
    }
    // 120 steps are the two seconds at this fixture's step.
    EXPECT_EQ(firstChase, 120);

    WormEnemy* second = spawn({700, 400});
    // The second worm chases on its very first step, because the first worm already ran the timer.
    step(*second);
    EXPECT_EQ(second->state, EnemyState::Chase) << "the timer is shared";
}

TEST_F(WormTest, HeadInsideRockCannotSee)
{
    placePlayer({900, 600});
    // Cell 100 is pixel 600, so this block surrounds the head.
    fillStone(95, 105, 95, 105);
    WormEnemy* worm = spawn({600, 600});
    for (int i = 0; i < 130; ++i) {
        // Put back each step so the head never leaves the rock.
        worm->position = {600, 600}; // held inside the rock
        step(*worm);
        ASSERT_EQ(worm->state, EnemyState::Wander);
    }
}

TEST_F(WormTest, HeadHurtsAndPushesThePlayer)
{
    WormEnemy* worm = spawn({600, 600});
    // The player starts 15 px to the right of the head.
    placePlayer({615, 600});
    step(*worm);
    EXPECT_EQ(player->hp, 4);
    // The knockback goes to the right and upward, at (220, 180).
    EXPECT_FLOAT_EQ(player->velocity.x, 220);
    EXPECT_FLOAT_EQ(player->velocity.y, 180);
}

// A player who cannot get away (held in place here) loses one heart to a bite, not one every time
// the bite's grace runs out: the worm flies off and leaves the player alone until it hunts again.
TEST_F(WormTest, ABiteSendsTheWormAwayBeforeItHuntsAgain)
{
    WormEnemy* worm = spawn({600, 600});
    worm->roused = true;
    step(*worm, 120); // the shared timer runs its two seconds while the player is far off
    // The player is held 60 px to the right of the head throughout.
    const AEVec2 held{worm->position.x + 60, worm->position.y};
    float farthest = 0;
    for (int i = 0; i < 110; ++i) {
        placePlayer(held);
        step(*worm);
        farthest = std::max(farthest, std::hypot(worm->position.x - held.x,
                                                 worm->position.y - held.y));
    }
    EXPECT_EQ(player->hp, 4) << "one bite in the first two seconds";
    // At some point in the 110 steps, the head got more than 150 px away from the held player.
    EXPECT_GT(farthest, 150) << "the worm flew off after its bite";
}

// The worm reads as a creature, not a vein of sand: every segment drawn (rim and back), a head with
// two eyes on top, and no colour any material's cells use.
TEST_F(WormTest, DrawsEverySegmentAndAHeadWithEyesInColoursNoMaterialUses)
{
    WormEnemy* worm = spawn({600, 800});
    headless::clearRecords();
    worm->draw(animations, camera);
    const auto& draws = headless::draws();
    // 24 segments with a rim and a back each, two head draws, and two eyes with two draws each: 54
    // in all.
    ASSERT_EQ(draws.size(), 24u * 2 + 2 + 2 * 2);
    // Index 48 is the first draw after the 48 body draws.
    const headless::DrawCall& head = draws[48];
    // The x translation is the head's world x less the camera's 717.
    EXPECT_FLOAT_EQ(head.transform.m[0][2], 600 - 717);
    EXPECT_FLOAT_EQ(head.transform.m[0][0], 31) << "the head is the largest part, drawn after the body";
    // Matches a draw's add colour byte by byte against each palette entry; gives -1 when none
    // matches.
    auto colourOf = [](const headless::DrawCall& draw) {
        for (int index = 0; index < Renderer::paletteSize; ++index) {
            const u32 packed = Renderer::instance().paletteColour(index);
            const auto* bytes = reinterpret_cast<const u8*>(&packed);
            bool same = true;
            for (int c = 0; c < 4; ++c) {
                same = same && std::fabs(draw.add[c] - bytes[c] / 255.0f) < 1e-6f;
            }
            if (same) {
                return index;
            }
        }
        return -1;
    };
    int eyes = 0;
    for (const headless::DrawCall& draw : draws) {
        const int colour = colourOf(draw);
        // Palette white is counted as an eye.
        eyes += colour == palette::white ? 1 : 0;
        // Stone, sand, water, lava, wood, blood, toxic gas, steam, bedrock.
        const bool material = (colour >= 0 && colour <= 4) || (colour >= 14 && colour <= 35) ||
                              (colour >= 39 && colour <= 43) || colour == palette::bedrock;
        EXPECT_FALSE(material) << "a material's colour: " << colour;
    }
    EXPECT_EQ(eyes, 2);
}
