/*
 * Checks CellParticleSystem, which carries grid elements in flight with a velocity and a sub-cell
 * fraction until they land in a free cell, or are deleted when none is left. CountedSand keeps a
 * live count. TearDown clears the particles and then the grid and expects the count back at 0,
 * which shows each element was deleted once. launch hands a new grain to the system at a cell with
 * a velocity, and fly runs updates with the fixture's dt.
 */
#include "world/WorldFixture.h"

#include <cstdlib>

#include "core/Random.h"
#include "world/CellParticleSystem.h"

using namespace world_test;

namespace {

// Counts its own deletions, to see that particles never leak or double-free their cells.
class CountedSand : public Sand {
public:
    CountedSand() : Sand(0, 0, 0, 15) { ++alive; }
    ~CountedSand() override { --alive; }
    // One count shared by every CountedSand, raised in the constructor and lowered in the
    // destructor.
    static inline int alive = 0;
};

class CellParticleTest : public WorldTest {
protected:
    void TearDown() override
    {
        // The particles are cleared before the grid, so elements still in flight are deleted by
        // the system and those already landed by the grid.
        particles.clear();
        grid.clear();
        EXPECT_EQ(CountedSand::alive, 0);
        WorldTest::TearDown();
    }

    CountedSand* launch(int x, int y, AEVec2 velocity)
    {
        auto* grain = new CountedSand();
        particles.addParticle(grain, x, y, velocity);
        return grain;
    }

    void fly(int updates = 1)
    {
        for (int i = 0; i < updates; ++i) {
            particles.update(grid, dt);
        }
    }

    CellParticleSystem particles;
};

TEST_F(CellParticleTest, ADroppedParticleMovesItsFirstCellWhenItsFallReachesOneCell)
{
    makeWorld(20, 40);
    launch(10, 30, {0.0f, 0.0f});
    fly();
    const CellParticle* p = particles.getParticles()[0];
    // Gravity of 50 cells per second squared over one 1/60 step gives -50/60.
    EXPECT_FLOAT_EQ(p->velocity.y, -50.0f / 60.0f);
    // After n updates the fall is 50 n (n + 1) / 7200 cells: below one cell for n = 11.
    fly(10);
    EXPECT_EQ(p->y, 30);
    EXPECT_LT(p->fraction.y, 0.0f);
    // On the twelfth update the fall is 50·12·13/7200 ≈ 1.08 cells, so y drops to 29 and the
    // fraction keeps the remaining -0.08.
    fly();
    EXPECT_EQ(p->y, 29);
    EXPECT_GT(p->fraction.y, -1.0f);
    EXPECT_EQ(p->x, 10);
}

TEST_F(CellParticleTest, ParticlesLandInTheLastFreeCellOfTheirPath)
{
    makeWorld(40, 40);
    stone(20, 10);
    // Thrown right at 600 cells a second, ten cells per update, into a wall five cells away.
    CountedSand* grain = launch(15, 10, {600.0f, 0.0f});
    // 600/60 = 10 cells in one update would carry it to x = 25. The stone at x = 20 stops it, so
    // it lands in x = 19.
    fly();
    EXPECT_TRUE(particles.getParticles().empty());
    EXPECT_EQ(at(19, 10), grain);
    EXPECT_EQ(grain->x, 19);
    EXPECT_EQ(grain->y, 10);

    // Dropped onto the floor: it lands on row 1 and then falls no further as a particle.
    CountedSand* dropped = launch(5, 35, {0.0f, 0.0f});
    fly(200);
    EXPECT_EQ(at(5, 1), dropped);
    expectConsistent(grid);
}

TEST_F(CellParticleTest, AtTheEdgeOfTheGridTheParticleLandsInside)
{
    makeWorld(20, 20);
    // With the border erased, 1200/60 = 20 cells would carry it off the grid, and it is held to
    // the last column, x = 19.
    eraseBorder();
    CountedSand* grain = launch(15, 10, {1200.0f, 0.0f});
    fly();
    EXPECT_EQ(at(19, 10), grain);
    EXPECT_TRUE(particles.getParticles().empty());
}

TEST_F(CellParticleTest, ABlockedFirstStepLandsInTheStartCellOrLosesTheElement)
{
    makeWorld(20, 20);
    stone(11, 10);
    CountedSand* grain = launch(10, 10, {120.0f, 0.0f});
    fly();
    EXPECT_EQ(at(10, 10), grain) << "the start cell was free";

    stone(11, 5);
    launch(10, 5, {120.0f, 0.0f});
    // The start cell is now filled too, so there is no free cell on the path and the element is
    // deleted.
    stone(10, 5); // filled while the particle passes through
    EXPECT_EQ(CountedSand::alive, 2);
    fly();
    EXPECT_TRUE(particles.getParticles().empty());
    EXPECT_EQ(CountedSand::alive, 1) << "the element was deleted";
    EXPECT_TRUE(holds(10, 5, ElementType::Stone));
    expectConsistent(grid);
}

TEST_F(CellParticleTest, LandingKeepsTheOrderOfTheOthers)
{
    makeWorld(40, 40);
    CountedSand* first = launch(5, 30, {0.0f, 0.0f});
    // It lands on row 1 in the first update, and the two particles still in flight keep their
    // order.
    CountedSand* lander = launch(10, 2, {0.0f, -600.0f});
    CountedSand* last = launch(15, 30, {0.0f, 0.0f});
    fly();
    ASSERT_EQ(particles.getParticles().size(), 2u);
    EXPECT_EQ(particles.getParticles()[0]->element, first);
    EXPECT_EQ(particles.getParticles()[1]->element, last);
    EXPECT_EQ(at(10, 1), lander);
}

TEST_F(CellParticleTest, ClearDeletesTheElementsInFlight)
{
    makeWorld(20, 20);
    launch(5, 15, {10.0f, 10.0f});
    launch(6, 15, {-10.0f, 10.0f});
    fly();
    EXPECT_EQ(CountedSand::alive, 2);
    particles.clear();
    EXPECT_TRUE(particles.getParticles().empty());
    EXPECT_EQ(CountedSand::alive, 0);
    EXPECT_EQ(countType(grid, ElementType::Sand), 0);
}

TEST_F(CellParticleTest, LavaSprayThrowsFiveCellularLavaCellsWithJitter)
{
    makeWorld(240, 150);
    const AEVec2 origin{600.0f, 300.0f};
    const AEVec2 aim{300.0f, 0.0f};
    // Reseeding makes the loop below repeat the spray's random draws in the same order.
    seedRandom(11);
    particles.sprayLava(grid, origin, aim);

    // The same draws in the same order: colour, the lava's side, then the two jitters.
    seedRandom(11);
    const auto& spray = particles.getParticles();
    ASSERT_EQ(spray.size(), 5u);
    for (const CellParticle* p : spray) {
        const int colour = 27 + randomInt(0, 2);
        const bool flowRight = randomInt(0, 1) == 1;
        const float jitterX = randomFloat(-10.0f, 10.0f);
        const float jitterY = randomFloat(-10.0f, 10.0f);
        ASSERT_EQ(p->element->type, ElementType::Lava);
        auto* lava = static_cast<Lava*>(p->element);
        EXPECT_EQ(lava->colourIndex, colour);
        EXPECT_EQ(lava->flowRight, flowRight);
        EXPECT_FALSE(lava->pooled);
        EXPECT_EQ(lava->meshIndex, 0);
        // 620 is 20 pixels beyond the origin along this aim. Its cell is 620/6 = 103 and 300/6 =
        // 50, and the velocity is 0.3 of the aim, 90 from 300.
        EXPECT_EQ(lava->x, 620) << "pixels until it lands";
        EXPECT_EQ(lava->y, 300);
        EXPECT_EQ(p->x, 103);
        EXPECT_EQ(p->y, 50);
        EXPECT_FLOAT_EQ(p->velocity.x, 90.0f + jitterX);
        EXPECT_FLOAT_EQ(p->velocity.y, jitterY);
    }
}

TEST_F(CellParticleTest, LavaSprayStartsInsideTheWorldNearItsEdge)
{
    makeWorld(240, 150);
    // Near the top-right corner the start is held to the last pixel, (1439, 899), whose cell is
    // (239, 149).
    particles.sprayLava(grid, {1435.0f, 895.0f}, {100.0f, 100.0f});
    for (const CellParticle* p : particles.getParticles()) {
        EXPECT_EQ(p->x, 239);
        EXPECT_EQ(p->y, 149);
        EXPECT_EQ(p->element->x, 1439);
        EXPECT_EQ(p->element->y, 899);
    }
    // After 30 updates every cell from the corner has landed or been deleted, and the grid stays
    // consistent.
    fly(30);
    EXPECT_TRUE(particles.getParticles().empty()) << "every cell landed or was lost";
    expectConsistent(grid);
}

} // namespace
