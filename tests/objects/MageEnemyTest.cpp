/*
 * Tests the mage enemy's spell cycle, starting with 60 steps of choosing before a spell is drawn.
 * It covers the black hole, which spawns 200 pixels from the player, crawls toward it, grows for a
 * second and then eats cells and drains bodies. It also checks the lava stream, the fireball that
 * digs a crater and stops at the first target, teleporting 200 pixels from the player, and fleeing
 * when hit. Mages and worms keep state shared by every instance: the enemy fixture resets it, and
 * tests that reuse a world reset it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/Random.h"
#include "objects/GruntEnemy.h"
#include "objects/MageEnemy.h"
#include "tests/objects/EnemyTestSupport.h"

namespace {

// Straight-line pixel distance between two points.
float distance(AEVec2 a, AEVec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The cells of every pixel point within 75 pixels of the centre, one point at a time.
std::set<std::pair<int, int>> cellsWithin75(const CellularMatrix& grid, AEVec2 centre)
{
    // A set, so the many pixel points that fall in one cell count it once.
    std::set<std::pair<int, int>> cells;
    for (int dy = -75; dy <= 75; ++dy) {
        for (int dx = -75; dx <= 75; ++dx) {
            // 5625 is 75 squared, so only points inside the 75-pixel disc are kept.
            if (dx * dx + dy * dy <= 5625) {
                cells.insert({grid.toCellX(centre.x + static_cast<float>(dx)),
                              grid.toCellY(centre.y + static_cast<float>(dy))});
            }
        }
    }
    return cells;
}

} // namespace

class MageTest : public EnemyTest {
protected:
    // The player starts 300 pixels right of the mage, both at y 450.
    void SetUp() override
    {
        EnemyTest::SetUp();
        placePlayer({720, 450});
        mage = add(new MageEnemy({420, 450}));
    }

    // Runs the current spell once through special with a 1/60 s step.
    void cast() { mage->special(objects, particles, grid, static_cast<float>(dt)); }

    // Fills the whole grid with stone and bedrock in a checkerboard.
    void fillGrid()
    {
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                // An even x + y gives stone and an odd one gives bedrock, so every neighbourhood
                // mixes both kinds.
                if ((x + y) % 2 == 0) {
                    putStone(x, y);
                } else {
                    grid.setElement(x, y, new Bedrock(x, y, 0, 0));
                }
            }
        }
    }

    MageEnemy* mage = nullptr;
};

TEST_F(MageTest, FirstSpellIsChosenAfterSixtyStepsOfChoosing)
{
    // Search for a seed whose first randomInt(0, 4) is not 4, read that value, then reseed so the
    // mage draws the same number.
    unsigned seed = 1;
    for (;; ++seed) {
        seedRandom(seed);
        if (randomInt(0, 4) != 4) {
            break;
        }
    }
    seedRandom(seed);
    int expected = randomInt(0, 4);
    seedRandom(seed);

    // Steps 1 to 59 stay in ChooseSpell; the 60th step draws the spell.
    for (int i = 1; i < 60; ++i) {
        step(*mage);
        ASSERT_EQ(mage->state, EnemyState::Attack);
        ASSERT_EQ(mage->spell, MageSpell::ChooseSpell) << "step " << i;
        ASSERT_TRUE(mage->canAttack);
    }
    step(*mage);
    EXPECT_EQ(static_cast<int>(mage->spell), expected);
}

TEST_F(MageTest, BlackHoleStartsAwayFromThePlayerAndCrawlsTowardIt)
{
    mage->spell = MageSpell::BlackHole;
    cast();
    // 25 px/s at 1/60 s is about 0.417 pixels per cast.
    const float crawl = 25.0f * static_cast<float>(dt);
    // The first cast places the hole 200 pixels from the player and crawls it once in the same
    // call.
    EXPECT_NEAR(distance(mage->spellPosition, player->position), 200 - crawl, 1e-3);
    EXPECT_FALSE(mage->canAttack);
    for (int i = 0; i < 60; ++i) {
        cast();
    }
    // After 61 casts in all the distance is 200 − 61 × 0.417 ≈ 174.6 pixels.
    EXPECT_NEAR(distance(mage->spellPosition, player->position), 200 - 61 * crawl, 1e-2);
    // A timer of one second gives the full size of 300.
    mage->spellTimer = 1.0f;
    cast();
    EXPECT_FLOAT_EQ(mage->spellSize.x, 300) << "grown after a second";
}

TEST_F(MageTest, SpellsEndAfterTheirTime)
{
    struct Case {
        MageSpell spell;
        int steps;
    };
    // 240, 180 and 900 steps are 4, 3 and 15 seconds at 60 steps a second.
    const Case cases[] = {
        {MageSpell::BlackHole, 240}, {MageSpell::LavaStream, 180}, {MageSpell::Fireball, 900}};
    for (const Case& c : cases) {
        mage->spell = c.spell;
        mage->spellTimer = 0;
        int steps = 0;
        // Capped at 2000 steps, so a spell that never ends fails instead of hanging.
        while (mage->spell == c.spell && steps < 2000) {
            mage->attack(dt, grid, particles, objects);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << "spell " << static_cast<int>(c.spell);
        EXPECT_EQ(mage->spell, MageSpell::ChooseSpell);
    }

    // The next black hole is placed anew around the player.
    mage->spell = MageSpell::BlackHole;
    mage->spellTimer = 0;
    placePlayer({300, 700});
    cast();
    EXPECT_NEAR(distance(mage->spellPosition, player->position), 200, 1);
}

TEST_F(MageTest, BlackHoleEatsEveryCellWithin75PixelsBedrockToo)
{
    // Fractional offsets and a point near the grid's origin check the disc against the grid's own
    // pixel-to-cell mapping.
    const AEVec2 players[] = {{720.3f, 450.7f}, {722.9f, 451.5f}, {100.2f, 60.1f}};
    for (AEVec2 at : players) {
        grid.clear();
        fillGrid();
        placePlayer(at);
        MageEnemy::resetSharedState();
        mage->spell = MageSpell::BlackHole;
        mage->spellTimer = 1.0f; // grown
        cast();
        std::set<std::pair<int, int>> eaten = cellsWithin75(grid, mage->spellPosition);
        int emptied = 0;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                bool inside = eaten.count({x, y}) > 0;
                // Every cell inside the disc must be empty and every cell outside still filled,
                // whatever its kind.
                ASSERT_EQ(grid.getElement(x, y) == nullptr, inside)
                    << "cell " << x << ", " << y << " hole at " << mage->spellPosition.x << ", "
                    << mage->spellPosition.y;
                emptied += inside ? 1 : 0;
            }
        }
        EXPECT_GT(emptied, 100);
    }
}

TEST_F(MageTest, BlackHoleGrowsHarmlessForASecondThenHurtsThroughThePlayersInvulnerability)
{
    mage->spell = MageSpell::BlackHole;
    GruntEnemy* caught = add(new GruntEnemy({0, 0}));
    GruntEnemy* dead = add(new GruntEnemy({0, 0}));
    dead->active = false;
    // Before each cast the hole sits on the player and both grunts sit 40 pixels to its right.
    auto castOnThePlayer = [&] {
        mage->spellPosition = player->position; // the hole sits on the player
        caught->position = dead->position = {player->position.x + 40, player->position.y};
        cast();
    };
    // Below one second the size is 300 × timer and nobody loses hp.
    for (float timer : {0.0f, 0.5f, 0.99f}) {
        mage->spellTimer = timer;
        castOnThePlayer();
        EXPECT_NEAR(mage->spellSize.x, 300 * timer, 1e-3) << "growing";
        EXPECT_EQ(player->hp, 5) << "nobody is hurt while it grows";
        EXPECT_EQ(caught->hp, 5);
    }
    mage->spellTimer = 1.0f;
    // Three casts at full size: the player loses one heart, and each grunt, inactive or not, loses
    // one hp per cast, from 5 to 2.
    for (int i = 0; i < 3; ++i) {
        castOnThePlayer();
    }
    EXPECT_EQ(player->hp, 4) << "one heart per invulnerability window";
    EXPECT_EQ(caught->hp, 2) << "enemies have no window";
    EXPECT_EQ(dead->hp, 2) << "inactive bodies are drained too";
    EXPECT_EQ(mage->hp, 5) << "the mage stands far away";
}

TEST_F(MageTest, LavaStreamThrowsOneCellPerStepForThreeSeconds)
{
    mage->facingRight = true;
    mage->spell = MageSpell::LavaStream;
    int steps = 0;
    // One lava particle per attack call; the count rises with each step and the stream ends after
    // 180 steps.
    while (mage->spell == MageSpell::LavaStream && steps < 1000) {
        mage->attack(dt, grid, particles, objects);
        ++steps;
        ASSERT_EQ(particleCount(), steps);
    }
    EXPECT_EQ(steps, 180);
    EXPECT_EQ(countParticles(ElementType::Lava, 27), 180);
    for (const CellParticle* p : particles.getParticles()) {
        // 57.29578 converts radians to degrees. The player is straight to the right, so each
        // particle flies within 3 degrees of level at 120 to 200 px/s.
        float angle = std::atan2(p->velocity.y, p->velocity.x) * 57.29578f;
        float speed = std::hypot(p->velocity.x, p->velocity.y);
        EXPECT_LE(std::fabs(angle), 3.01f) << "aimed at the player to the right";
        EXPECT_GE(speed, 119.9f);
        EXPECT_LE(speed, 200.1f);
        // Every particle starts in the cell of (445, 475), 25 pixels right of and above the mage.
        EXPECT_EQ(p->x, static_cast<int>(445 / 6));
        EXPECT_EQ(p->y, static_cast<int>(475 / 6));
    }
}

TEST_F(MageTest, FireballDigsACraterAndSpraysLava)
{
    // A stone wall across the fireball's path from (445, 450) toward the player.
    fillStone(75, 100, 40, 110);
    mage->spell = MageSpell::Fireball;
    int steps = 0;
    // Cast until the fireball bursts, capped at 200 casts.
    while (particleCount() == 0 && steps < 200) {
        cast();
        ++steps;
    }
    ASSERT_EQ(countParticles(ElementType::Lava, 27), 16);
    // The fireball reaches column 75 at x 451.7, row 75 at y 450.
    for (int y = 40; y <= 110; ++y) {
        for (int x = 75; x <= 100; ++x) {
            int dx = x - 75;
            int dy = y - 75;
            // Cells within 5 cells of (75, 75) are emptied and the rest of the wall stays.
            bool crater = dx * dx + dy * dy <= 25;
            EXPECT_EQ(grid.getElement(x, y) == nullptr, crater) << x << ", " << y;
        }
    }
    // After the burst the spell position is back at (445, 450), 25 pixels right of the mage.
    EXPECT_FLOAT_EQ(mage->spellPosition.x, 445);
    EXPECT_FLOAT_EQ(mage->spellPosition.y, 450);

    cast(); // the next fireball starts 25 pixels from the mage again
    // The fireball moves at 200 px/s, so the next cast puts it 200 × dt ahead and adds no
    // particles.
    EXPECT_NEAR(mage->spellPosition.x, 445 + 200 * dt, 1e-3);
    EXPECT_EQ(particleCount(), 16);
}

TEST_F(MageTest, FireballStopsAtTheFirstTargetInItsPath)
{
    struct Case {
        const char* name;
        bool worm;
        bool grunt;
        bool playerInPath;
        double hurtTimer;
        int playerHp;
    };
    // The fireball stops at the player even while it is invulnerable, and then costs no heart.
    const Case cases[] = {
        {"grunt", false, true, false, 0, 5},
        {"player", false, false, true, 0, 4},
        {"player, invulnerable", false, false, true, 0.5, 5},
        {"worm segments", true, false, false, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the world from empty, with the player at index 0, no particles and
        // reset shared mage state.
        deleteAllObjects(objects);
        objects.clear();
        particles.clear();
        MageEnemy::resetSharedState();
        // The player starts far right, beyond x 400, where the grunt, worm or player sits when in
        // the path.
        player = new BluePlayer({1300, 462.5f});
        objects.push_back(player);
        MageEnemy* caster = add(new MageEnemy({300, 462.5f}));
        caster->spell = MageSpell::Fireball;
        GruntEnemy* grunt = c.grunt ? add(new GruntEnemy({400, 462.5f})) : nullptr;
        WormEnemy* worm = nullptr;
        if (c.worm) {
            // Segments 6 and 7 sit 12.5 pixels above and below the fireball's path.
            worm = add(new WormEnemy({400, 625}));
            // Gives each worm segment a 25-pixel box around it.
            for (const AEVec2& p : worm->segments) {
                worm->segmentBoxes.push_back(
                    {{p.x + 12.5f, p.y + 12.5f}, {p.x - 12.5f, p.y - 12.5f}});
            }
        }
        if (c.playerInPath) {
            placePlayer({400, 462.5f});
            player->hurtTimer = c.hurtTimer;
        }
        // Up to 60 casts, stopping at the first burst; every case ends with the same 16 particles.
        for (int i = 0; i < 60 && particleCount() == 0; ++i) {
            caster->special(objects, particles, grid, static_cast<float>(dt));
        }
        EXPECT_EQ(particleCount(), 16);
        if (grunt) {
            // A grunt in the path loses one hp and is marked hit.
            EXPECT_EQ(grunt->hp, 4);
            EXPECT_EQ(grunt->wasHit, 1);
        }
        if (worm) {
            EXPECT_EQ(worm->hitSegment, 7) << "the last near segment in order";
            EXPECT_EQ(worm->hp, 10);
        }
        EXPECT_EQ(player->hp, c.playerHp);
        EXPECT_EQ(caster->hp, 5);
    }
}

TEST_F(MageTest, TheDebugKillKillsEveryMage)
{
    // A second mage far away; killEvery marks every mage in the list, and each one dies on its
    // next step.
    MageEnemy* second = add(new MageEnemy({900, 600}));
    MageEnemy::killEvery(objects);
    step(*mage);
    step(*second);
    EXPECT_FALSE(mage->active);
    EXPECT_FALSE(second->active);
    // Each death adds 5 blood particles of colour 35 and 25 sand particles of colour 0.
    EXPECT_EQ(countParticles(ElementType::Blood, 35), 10);
    EXPECT_EQ(countParticles(ElementType::Sand, 0), 50);
}

TEST_F(MageTest, HitMageFleesUnlessCastingAnAreaSpell)
{
    struct Case {
        MageSpell casting;
        MageSpell after;
        bool teleported;
    };
    // A mage hit while choosing or flying a fireball teleports 200 pixels from the player and goes
    // back to choosing. A mage hit during a lava stream keeps casting where it stands.
    const Case cases[] = {
        {MageSpell::ChooseSpell, MageSpell::ChooseSpell, true},
        {MageSpell::Fireball, MageSpell::ChooseSpell, true},
        {MageSpell::LavaStream, MageSpell::LavaStream, false},
    };
    for (const Case& c : cases) {
        // Each case resets position, hp, state and canAttack, then applies one hit.
        mage->position = {420, 450};
        mage->hp = 5;
        mage->state = EnemyState::Attack;
        mage->canAttack = true;
        mage->spell = c.casting;
        mage->hp -= 1;
        mage->wasHit = 1;
        step(*mage);
        EXPECT_EQ(mage->spell, c.after);
        float fromPlayer = distance(mage->position, player->position);
        // Ending exactly 200 from the player shows that a teleport happened.
        EXPECT_EQ(std::fabs(fromPlayer - 200) < 0.01f, c.teleported);
    }
}

TEST_F(MageTest, TeleportGivesUpWhenBoxedInAndRetriesLater)
{
    // A full grid leaves no free spot, so the spell stays Teleport and the mage does not move.
    fillGrid();
    mage->spell = MageSpell::Teleport;
    cast();
    EXPECT_EQ(mage->spell, MageSpell::Teleport);
    EXPECT_FLOAT_EQ(mage->position.x, 420);

    // Once the grid is empty, the next cast lands 200 pixels from the player and goes back to
    // choosing.
    grid.clear();
    cast();
    EXPECT_EQ(mage->spell, MageSpell::ChooseSpell);
    EXPECT_NEAR(distance(mage->position, player->position), 200, 0.01);
}

TEST_F(MageTest, FliesAbovePlayerWhileChasing)
{
    placePlayer({1000, 300});
    mage->position = {200, 300}; // 800 pixels: seen but out of casting range
    mage->roused = true;         // a mage at its post would stay there
    step(*mage);
    ASSERT_EQ(mage->state, EnemyState::Chase);
    EXPECT_GT(mage->position.x, 200);
    // After one step the mage has moved right toward the player and risen above its starting
    // height.
    EXPECT_GT(mage->position.y, 300);
}
