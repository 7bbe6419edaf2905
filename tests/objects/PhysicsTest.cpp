/*
 * Checks the collision helpers on the 6-pixel grid: box overlap, the cell window a box touches,
 * ground probing, moving with collision, stamping objects into the grid as special tiles, and
 * pushing liquids out of object footprints. Each fixture test starts from WorldTest's empty 240 by
 * 150 grid, so a world coordinate divided by 6 gives its cell; for example, x 36 is column 6. The
 * stamp tests follow a set order: stamp, step the grid, then clearStamps before the next stamp, so
 * stamped tiles never outlive the step. Random seeds are fixed so that the velocities of displaced
 * liquid repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Random.h"
#include "objects/BluePlayer.h"
#include "objects/Damage.h"
#include "objects/Physics.h"
#include "tests/objects/ObjectsTestSupport.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/WorldStepper.h"

namespace {

// Box lists its max corner before its min corner, so the arguments are reordered here; swapping
// them would build an inverted box.
Box box(float minX, float minY, float maxX, float maxY)
{
    return {{maxX, maxY}, {minX, minY}};
}

// An 18 x 42 box (the player's size) with its bottom-left corner at (left, bottom).
ProbeObject* playerSizedProbe(float left, float bottom, std::vector<std::string>* journal)
{
    // The probe starts with the Player kind, and the stamp tests overwrite it afterwards. The
    // caller owns the result, either through objects, which TearDown frees, or by deleting it
    // itself.
    auto* probe = new ProbeObject("probe", ObjectKind::Player, journal);
    probe->size = {18, 42};
    // position is the centre, so half of the 18 by 42 size is added: left 36 and bottom 60 give
    // the centre (45, 81).
    probe->position = {left + 9, bottom + 21};
    probe->updateBounds();
    return probe;
}

using PhysicsTest = WorldTest;

} // namespace

// Boxes that only touch along an edge or at a corner do not overlap; the 9.5 case shows that half
// a pixel of shared width is enough.
TEST(Overlaps, SharedEdgesAndCornersDoNotOverlap)
{
    const Box a = box(0, 0, 10, 10);
    struct Case {
        Box other;
        bool expected;
    };
    const Case cases[] = {
        {box(10, 0, 20, 10), false}, // shares the right edge
        {box(0, 10, 10, 20), false}, // shares the top edge
        {box(10, 10, 20, 20), false}, // shares a corner
        {box(9.5f, 0, 20, 10), true},
        {box(2, 2, 4, 4), true},     // inside
        {box(-5, -5, 15, 15), true}, // around
        {box(11, 0, 20, 10), false},
    };
    // Each case is checked with the arguments in both orders, so overlaps must give the same
    // answer either way round.
    for (const Case& c : cases) {
        EXPECT_EQ(overlaps(a, c.other), c.expected) << c.other.min.x << "," << c.other.min.y;
        EXPECT_EQ(overlaps(c.other, a), c.expected);
    }
}

TEST_F(PhysicsTest, TouchesCellsScansAWindowFromTheRowAboveTheBox)
{
    // A 12 x 12 box at (30, 30): columns 4 to 6, rows 7 down to 5, four entries per row.
    const Box shot = box(24, 24, 36, 36);
    // The vector starts with three stale entries to show that touchesCells replaces its contents
    // rather than appending to them.
    std::vector<uint8_t> matrix{9, 9, 9};
    EXPECT_FALSE(touchesCells(shot, grid, matrix));
    // The window is laid out row by row from the top row 7 down; each row has three cell entries
    // and then a fourth entry that stays 255. Every cell here is empty, so every cell entry is 0.
    EXPECT_EQ(matrix, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));

    putStone(4, 7);
    putStone(6, 5);
    putStone(7, 6); // right of the window
    putStone(5, 4); // below it
    // The stone at (4, 7) lands at index 0 and the one at (6, 5) at index 10, the third cell of
    // the third row; the stones right of and below the window leave their entries unchanged.
    EXPECT_TRUE(touchesCells(shot, grid, matrix));
    EXPECT_EQ(matrix, (std::vector<uint8_t>{1, 0, 0, 255, 0, 0, 0, 255, 0, 0, 1, 255}));
}

TEST_F(PhysicsTest, TouchesCellsCountsLiquidsToo)
{
    putWater(5, 6);
    std::vector<uint8_t> matrix;
    // Water at (5, 6), in the middle of the window, is enough to report contact, so liquids count
    // as well as solids, and an empty vector needs no presizing.
    EXPECT_TRUE(touchesCells(box(24, 24, 36, 36), grid, matrix));
}

TEST_F(PhysicsTest, GroundProbeNeedsAnAlignedBottomOverSolidCells)
{
    struct Case {
        float left;
        float bottom;
        int stoneColumn; // one stone in row 9
        bool expected;
    };
    // With left 36 and width 18 the box covers columns 6 to 8, and a bottom of 60 sits on the top
    // of row 9. A bottom of 60.5 is off a cell edge and fails. Left 37 moves the right edge to 55,
    // which puts column 9 under the feet. A bottom of 66 leaves row 10 empty between the feet and
    // the stone.
    const Case cases[] = {
        {36, 60, 6, true},
        {36, 60, 8, true},
        {36, 60.5f, 7, false},
        {36, 60, 9, false}, // beside the feet, left edge aligned
        {37, 60, 9, true},  // an unaligned box reaches one more column
        {36, 66, 7, false}, // a cell's gap above the stone
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared grid, so only its own stone is present.
        grid.clear();
        putStone(c.stoneColumn, 9);
        AEVec2 size{18, 42};
        AEVec2 centre{c.left + 9, c.bottom + 21};
        EXPECT_EQ(isGroundedAt(grid, centre, size), c.expected)
            << "left " << c.left << " bottom " << c.bottom << " stone " << c.stoneColumn;
    }
}

TEST_F(PhysicsTest, BlockedHorizontalMoveKeepsItsDisplacementAndTheOtherWayIsFree)
{
    std::vector<std::string> journal;
    putStone(9, 10); // beside the feet of a box whose right edge is at x = 54
    objects.push_back(playerSizedProbe(36, 60, &journal));
    GameObject& probe = *objects[0];

    AEVec2 right{5, 0};
    moveAndCollide(grid, probe, right);
    // The move right is refused outright: the centre stays at 45 and the vector keeps its full 5,
    // which tells the caller how much was not applied.
    EXPECT_FLOAT_EQ(probe.position.x, 45);
    EXPECT_FLOAT_EQ(right.x, 5);

    AEVec2 left{-5, 0};
    moveAndCollide(grid, probe, left);
    // The move left is free: the centre goes from 45 to 40 and the applied displacement is zeroed.
    EXPECT_FLOAT_EQ(probe.position.x, 40);
    EXPECT_FLOAT_EQ(left.x, 0);
}

TEST_F(PhysicsTest, FallingBoxStopsOnTheFloorWithTheRestOfItsDisplacement)
{
    std::vector<std::string> journal;
    fillStone(5, 9, 9, 9);
    objects.push_back(playerSizedProbe(36, 75, &journal));
    GameObject& probe = *objects[0];

    AEVec2 fall{0, -40};
    moveAndCollide(grid, probe, fall);
    EXPECT_FLOAT_EQ(probe.position.y - 21, 60);
    // The bottom falls from 75 to the stone top at 60, which uses 15 of the 40 pixels; the unused
    // -25 is left in the vector.
    EXPECT_FLOAT_EQ(fall.y, -25);
    EXPECT_TRUE(isGrounded(grid, probe));
}

TEST_F(PhysicsTest, StampsCoverNColumnsWhenTheRightEdgeIsAlignedElseOneMore)
{
    struct Case {
        float left;
        ObjectKind kind;
        int code;
        int firstColumn;
        int columns;
    };
    // A bottom of 60 and a height of 42 give rows 10 to 16, seven rows. Left 36 puts the right
    // edge exactly on x 54, a cell edge, so the stamp covers columns 6 to 8. Left 37 puts it at
    // 55, inside column 9, so the stamp covers four columns. Players and doors are stamped with
    // code 200 and enemies with 201.
    const Case cases[] = {
        {36, ObjectKind::Player, 200, 6, 3},
        {37, ObjectKind::Enemy, 201, 6, 4},
        {36, ObjectKind::Door, 200, 6, 3},
    };
    for (const Case& c : cases) {
        grid.clear();
        std::vector<std::string> journal;
        ProbeObject* probe = playerSizedProbe(c.left, 60, &journal);
        probe->kind = c.kind;
        stampObject(grid, *probe);
        EXPECT_EQ(countCells(ElementType::SpecialTile), c.columns * 7);
        for (int x = c.firstColumn; x < c.firstColumn + c.columns; ++x) {
            for (int y = 10; y <= 16; ++y) {
                auto* tile = dynamic_cast<SpecialTile*>(grid.getElement(x, y));
                ASSERT_NE(tile, nullptr) << x << "," << y;
                EXPECT_EQ(tile->code, c.code);
            }
        }
        // clearStamps removes every special tile without being given the objects.
        clearStamps(grid);
        EXPECT_EQ(countCells(ElementType::SpecialTile), 0);
        // This probe was never put in objects, so the test frees it.
        delete probe;
    }
}

TEST_F(PhysicsTest, StampsLeaveOccupiedCellsAndStopAtTheGridEdge)
{
    std::vector<std::string> journal;
    putStone(7, 12);
    ProbeObject* inside = playerSizedProbe(36, 60, &journal);
    // This box runs from (-6, -12) to (12, 30), partly outside the grid, so stamping has to keep
    // to the cells that are in bounds.
    ProbeObject* atEdge = playerSizedProbe(-6, -12, &journal);
    stampObjects(grid, {inside, atEdge});
    // The stone at (7, 12) lies inside the first probe's footprint but keeps its cell, and
    // clearStamps leaves it alone too.
    EXPECT_EQ(grid.getElement(7, 12)->type, ElementType::Stone);
    clearStamps(grid);
    EXPECT_EQ(grid.getElement(7, 12)->type, ElementType::Stone);
    EXPECT_EQ(countCells(ElementType::SpecialTile), 0);
    delete inside;
    delete atEdge;
}

TEST_F(PhysicsTest, SandPilesOnAStampedObjectDuringTheGridStep)
{
    std::vector<std::string> journal;
    fillStone(0, 20, 9, 9);
    objects.push_back(playerSizedProbe(36, 60, &journal)); // rows 10 to 16, columns 6 to 8
    // The sand starts at row 20 above the probe's column 7, with the stone floor of row 9 below.
    grid.setElement(7, 20, new Sand(7, 20, 0, 14));

    WorldStepper stepper(grid);
    // Each of the 30 steps optionally stamps, steps the grid by 1/60 s and then clears the stamps,
    // so the tiles exist only during the step.
    auto runSteps = [this, &stepper](bool stamped) {
        for (int i = 0; i < 30; ++i) {
            if (stamped) {
                stampObjects(grid, objects);
            }
            stepper.step(1.0 / 60);
            clearStamps(grid);
        }
    };
    runSteps(true);
    ASSERT_NE(grid.getElement(7, 17), nullptr);
    // With stamps the sand comes to rest on row 17, just above the stamped top row 16.
    EXPECT_EQ(grid.getElement(7, 17)->type, ElementType::Sand);

    runSteps(false);
    // Without stamps the sand falls through the probe's footprint down to row 10 and rests on the
    // floor.
    EXPECT_EQ(grid.getElement(7, 17), nullptr);
    ASSERT_NE(grid.getElement(7, 10), nullptr);
    EXPECT_EQ(grid.getElement(7, 10)->type, ElementType::Sand);
}

TEST_F(PhysicsTest, DisplacedWaterFliesOffAsParticlesAndOnlyChargedWaterHurts)
{
    seedRandom(7);
    auto* player = new BluePlayer({45, 81}); // columns 6 to 8, rows 10 to 16
    objects.push_back(player);
    for (int y = 10; y <= 16; ++y) {
        for (int x = 6; x <= 8; ++x) {
            putWater(x, y);
        }
    }
    // All 21 water cells in the player's footprint are lifted out of the grid and thrown as cell
    // particles.
    displaceLiquids(objects, projectiles, particles, grid);
    EXPECT_EQ(countCells(ElementType::Water), 0);
    ASSERT_EQ(particles.getParticles().size(), 21u);
    for (const CellParticle* p : particles.getParticles()) {
        auto* water = dynamic_cast<Water*>(p->element);
        ASSERT_NE(water, nullptr);
        // Each thrown element keeps the values putWater gave it: not pooled, mesh 0, colour 22.
        EXPECT_FALSE(water->pooled);
        EXPECT_EQ(water->meshIndex, 0);
        EXPECT_EQ(water->colourIndex, 22);
        EXPECT_GE(p->velocity.y, 0); // thrown up or sideways, never down
    }
    // Plain water does no damage.
    EXPECT_EQ(player->hp, 5);

    putWater(7, 12)->charge();
    putWater(7, 13)->charge();
    displaceLiquids(objects, projectiles, particles, grid);
    // Two charged cells in the footprint cost the player a single hit point.
    EXPECT_EQ(player->hp, 4);
}

TEST_F(PhysicsTest, AnEnemyLosesOneHitPointPerPassHoweverManyHurtingCellsItCovers)
{
    seedRandom(3);
    auto* enemy = new TestEnemy({75, 75}); // columns 8 to 16, rows 8 to 16
    objects.push_back(enemy);
    for (int pass = 1; pass <= 2; ++pass) {
        putWater(10, 10)->charge();
        putWater(11, 10)->charge();
        grid.setElement(12, 12, new Lava(12, 12, 0, 27, false));
        displaceLiquids(objects, projectiles, particles, grid);
        // Two charged water cells and a lava cell cost one hit point per pass, so hp goes 5, 4, 3,
        // and wasHit reads 1 after each pass.
        EXPECT_EQ(enemy->hp, 5 - pass);
        EXPECT_EQ(enemy->wasHit, 1);
    }
}

TEST_F(PhysicsTest, DisplacedCellsWalkOutOfTheirPoolToAFreeCell)
{
    seedRandom(11);
    fillStone(0, 30, 9, 9);
    auto* enemy = new TestEnemy({75, 85}); // rows 10 to 18
    objects.push_back(enemy);
    // A deep pool around and above the enemy: its cells must walk up through the pool.
    for (int y = 10; y <= 40; ++y) {
        for (int x = 4; x <= 22; ++x) {
            // Cells that are already filled are left alone; only empty cells get water.
            if (!grid.getElement(x, y)) {
                putWater(x, y);
            }
        }
    }
    int before = countCells(ElementType::Water);
    displaceLiquids(objects, projectiles, particles, grid);
    size_t thrown = particles.getParticles().size();
    // Every water cell removed from the grid must reappear as exactly one particle.
    EXPECT_EQ(static_cast<int>(thrown), before - countCells(ElementType::Water));
    for (const CellParticle* p : particles.getParticles()) {
        // Each particle ends on an in-bounds cell that is empty, never on a pool cell or on the
        // floor.
        EXPECT_TRUE(grid.inBounds(p->x, p->y));
        EXPECT_EQ(grid.getElement(p->x, p->y), nullptr) << p->x << "," << p->y;
    }
}
