/*
 * Tests how wood catches fire, burns, is put out and burns away. Some tests call update on one
 * wood cell directly, so only its own rules run, and count outcomes over many trials against the
 * expected rates. Others step the whole world with tick so that the timers and removal happen as
 * in play. Each ignition prints "onfirenow" to stdout, so tests that light wood capture stdout to
 * check it or keep it quiet.
 */
#include "core/Random.h"
#include "world/WorldFixture.h"

#include <cmath>
#include <cstdlib>

using namespace world_test;

namespace {

class WoodTest : public WorldTest {
protected:
    // A burning wood cell that never burns out, for counting what its fire does.
    Wood* everBurning(int x, int y)
    {
        Wood* w = put<Wood>(x, y, 0, Wood::burningColour);
        w->ignite();
        // At 1/60 s an update, even 30000 updates add only 500 s to the timer, so this fire
        // outlasts any test here.
        w->burnTime = 1e9f;
        return w;
    }

    // Sets every neighbour of (x, y) to `make`.
    template <class Make>
    void surround(int x, int y, Make make)
    {
        // Visits the eight cells around (x, y), skipping the centre itself.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    make(x + dx, y + dy);
                }
            }
        }
    }
};

TEST_F(WoodTest, WithoutLavaWoodNeverCatchesFireAndDrawsNothing)
{
    makeWorld(20, 20);
    Wood* w = wood(10, 10);
    stone(9, 9);
    water(10, 9);
    sand(11, 9);
    steam(9, 11);
    put<Wood>(11, 11, 0, Wood::quenchedColour);
    // Seeding twice lets the test read the value the generator would give next and then start
    // again from the same point.
    seedRandom(7);
    const uint64_t next = randomBits64();
    seedRandom(7);
    for (int i = 0; i < 500; ++i) {
        update(w);
    }
    EXPECT_FALSE(w->isBurning());
    EXPECT_EQ(w->colourIndex, 31);
    // If any of the 500 updates had drawn a random number, the next value would differ, so wood
    // with no lava nearby draws none.
    EXPECT_EQ(randomBits64(), next);
}

TEST_F(WoodTest, LavaBesideWoodLightsItFivePercentOfTheTime)
{
    makeWorld(20, 20);
    Wood* w = wood(10, 10);
    lava(11, 10);
    // Each ignition prints one line, so the captured text must hold exactly as many lines as there
    // were ignitions.
    testing::internal::CaptureStdout();
    const int trials = 20000;
    int lit = 0;
    for (int i = 0; i < trials; ++i) {
        // Clearing the flag gives each update a fresh chance to light. The colour is not reset, so
        // after any ignition it stays the burning colour.
        w->burning = false;
        update(w);
        lit += w->isBurning() ? 1 : 0;
    }
    std::string printed = testing::internal::GetCapturedStdout();
    // With 20000 trials the standard error of a 5% rate is about 0.0015, so the 0.006 margin is
    // close to four of them.
    EXPECT_NEAR(lit / static_cast<double>(trials), 0.05, 0.006);

    std::string expected;
    for (int i = 0; i < lit; ++i) {
        expected += "onfirenow\n";
    }
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(w->colourIndex, Wood::burningColour);
    expectConsistent(grid);
}

TEST_F(WoodTest, MoreLavaLightsItSooner)
{
    makeWorld(20, 20);
    Wood* w = wood(10, 10);
    surround(10, 10, [this](int x, int y) { lava(x, y); });
    testing::internal::CaptureStdout();
    const int trials = 20000;
    int lit = 0;
    for (int i = 0; i < trials; ++i) {
        w->burning = false;
        update(w);
        lit += w->isBurning() ? 1 : 0;
    }
    testing::internal::GetCapturedStdout();
    // Each of the eight lava neighbours gives its own 5% chance: 1 - 0.95^8 ≈ 0.337.
    EXPECT_NEAR(lit / static_cast<double>(trials), 1.0 - std::pow(0.95, 8), 0.015);
}

TEST_F(WoodTest, WaterPutsTheFireOutButNotOnTheStepItCaught)
{
    makeWorld(20, 20);
    Wood* w = wood(10, 10);
    surround(10, 10, [this](int x, int y) { lava(x, y); });
    water(10, 11);
    testing::internal::CaptureStdout();
    while (!w->isBurning()) {
        update(w);
    }
    testing::internal::GetCapturedStdout();
    // The update that lit the wood left its timer at 0 and did not let the water beside it put the
    // fire out.
    EXPECT_EQ(w->burnTimer, 0.0f);
    update(w);
    EXPECT_FALSE(w->isBurning());
    EXPECT_EQ(w->colourIndex, Wood::quenchedColour);
    expectConsistent(grid);
}

TEST_F(WoodTest, BurnsOutWhenItsTimerPassesItsBurnTime)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        makeWorld(5, 5);
        Wood* w = put<Wood>(2, 2, 0, Wood::burningColour);
        w->ignite();
        ASSERT_GE(w->burnTime, 3.0f);
        ASSERT_LE(w->burnTime, 9.0f);
        const double burnTime = w->burnTime;
        int ticks = 0;
        // The 1000-tick cap, about 16.7 s, is well past the longest burn time of 9 s and stops a
        // loop that never ends.
        while (holds(2, 2, ElementType::Wood) && ticks < 1000) {
            tick();
            ++ticks;
        }
        // Each tick but the last added dt: the last of them took the timer past the burn time.
        EXPECT_GT((ticks - 1) * dt, burnTime - 1e-4);
        // For a burn time of 3.0 s these bounds allow the loop to end after 181 or 182 ticks.
        EXPECT_LE((ticks - 2) * dt, burnTime + 1e-4);
        EXPECT_EQ(grid.getElement(2, 2), nullptr) << "gone on the first update past its time";
        EXPECT_EQ(cellColour(grid, 2, 2), 0u);
        grid.clear();
    }
}

TEST_F(WoodTest, RelitWoodBurnsOnlyWhatIsLeftOfItsTime)
{
    makeWorld(5, 5);
    Wood* w = put<Wood>(2, 2, 0, Wood::burningColour);
    w->ignite();
    w->burnTime = 3.0f;
    // 120 ticks of 1/60 s bring the timer to 2.0 s, a second short of the 3.0 s burn time.
    tick(120);
    // The stones pen the water into the cell under the wood, so it stays there to put the fire
    // out.
    for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {1, 3}, {3, 3}}) {
        stone(x, y);
    }
    water(2, 3);
    tick();
    EXPECT_FALSE(w->isBurning());
    EXPECT_NEAR(w->burnTimer, 2.0f, 0.01f);
    clearCell(2, 3);
    w->ignite();
    // Relit, the wood has about 1.0 s, or 60 ticks, left. After 59 ticks its timer is near 2.98 s,
    // so it is still there. It is gone by the 62nd tick.
    tick(59);
    EXPECT_TRUE(holds(2, 2, ElementType::Wood));
    tick(3);
    EXPECT_FALSE(holds(2, 2, ElementType::Wood));
}

TEST_F(WoodTest, FireSpreadsOnTwoUpdatesInAHundredToAtLeastOneNeighbour)
{
    makeWorld(20, 20);
    Wood* fire = everBurning(10, 10);
    surround(10, 10, [this](int x, int y) { wood(x, y); });
    const int updates = 30000;
    int spreads = 0;
    int reachedMoreThanOne = 0;
    for (int i = 0; i < updates; ++i) {
        update(fire);
        int recoloured = 0;
        surround(10, 10, [&](int x, int y) {
            auto* w = at<Wood>(x, y);
            if (w->colourIndex == Wood::burningColour) {
                ++recoloured;
                EXPECT_TRUE(w->isBurning());
                // Setting both the element and the grid cell back to plain wood keeps the two in
                // step and lets the next update's spread show as a new change of colour.
                w->colourIndex = 31;
                grid.setCellColour(x, y, 31);
            }
        });
        spreads += recoloured > 0 ? 1 : 0;
        reachedMoreThanOne += recoloured > 1 ? 1 : 0;
    }
    // 2% of 30000 has a standard error near 0.0008, so the margin is about five of them.
    EXPECT_NEAR(spreads / static_cast<double>(updates), 0.02, 0.004);
    // The second neighbour is reached 7 times in 10.
    EXPECT_NEAR(reachedMoreThanOne / static_cast<double>(spreads), 0.7, 0.08);
}

TEST_F(WoodTest, FireFromLavaSpreadsThroughABlockOfWood)
{
    makeWorld(20, 8);
    // The block is 6 × 3 = 18 wood cells.
    for (int x = 5; x <= 10; ++x) {
        for (int y = 2; y <= 4; ++y) {
            wood(x, y);
        }
    }
    // The lava touches one corner of the block and cannot flow away.
    stone(3, 1);
    stone(5, 1);
    lava(4, 1);
    testing::internal::CaptureStdout();
    // 3600 ticks are one minute of play.
    tick(60 * 60);
    std::string printed = testing::internal::GetCapturedStdout();
    // A match at position 0 means the output begins with an ignition line, so at least one
    // ignition happened.
    EXPECT_EQ(printed.rfind("onfirenow\n", 0), 0u);
    // At most 16 of the 18 cells may remain, so at least two must have burnt away.
    EXPECT_LE(countType(grid, ElementType::Wood), 18 - 2) << "more burnt than the lava lit";
    EXPECT_TRUE(holds(4, 1, ElementType::Lava));
    expectConsistent(grid);
}

} // namespace
