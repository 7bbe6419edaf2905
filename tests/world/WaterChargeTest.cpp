#include "world/WorldFixture.h"

using namespace world_test;

namespace {

class WaterChargeTest : public WorldTest {
protected:
    // A channel one cell high, full of water from x = 1 to x = length, sealed all round.
    std::vector<Water*> makeChannel(int length)
    {
        makeWorld(length + 2, 4);
        std::vector<Water*> cells;
        for (int x = 1; x <= length; ++x) {
            stone(x, 2);
            cells.push_back(water(x, 1));
        }
        return cells;
    }

    static bool showsChargedColour(const Water* w)
    {
        return w->colourIndex == 25 || w->colourIndex == 26;
    }
    static bool showsPlainColour(const Water* w)
    {
        return w->colourIndex >= 22 && w->colourIndex <= 24;
    }
};

TEST_F(WaterChargeTest, ChargeRunsAgainstTheSweepOneCellPerStep)
{
    std::vector<Water*> cells = makeChannel(12);
    cells.back()->charge();
    for (int step = 1; step <= 8; ++step) {
        tick();
        // Cells are visited left to right, so a charge runs leftwards one cell a step.
        for (int i = 0; i < 12; ++i) {
            bool reached = i >= 11 - step;
            EXPECT_EQ(cells[i]->isCharged(), reached) << "step " << step << " cell " << i;
        }
        expectConsistent(grid);
    }
    for (Water* w : cells) {
        EXPECT_EQ(w->y, 1) << "a full channel does not move";
    }
}

TEST_F(WaterChargeTest, ChargeLastsOneSecondAndReArmsAfterFour)
{
    std::vector<Water*> cells = makeChannel(2);
    Water* w = cells[0];
    Water* other = cells[1];
    w->charge();
    int chargedTicks = 0;
    while (w->isCharged() && chargedTicks < 100) {
        tick();
        ++chargedTicks;
        if (w->isCharged()) {
            EXPECT_TRUE(showsChargedColour(w));
            EXPECT_TRUE(other->isCharged());
        }
    }
    // The timer passes 1.0 s after 60 or 61 relays of 1/60 s.
    EXPECT_GE(chargedTicks, 61);
    EXPECT_LE(chargedTicks, 62);
    EXPECT_TRUE(showsPlainColour(w));
    tick();
    EXPECT_FALSE(other->isCharged());
    expectConsistent(grid);

    // During the cooldown a new charge only sets the flag, which the next update drops without
    // passing anything on.
    tick(60);
    w->charge();
    EXPECT_TRUE(w->isCharged());
    tick();
    EXPECT_FALSE(w->isCharged());
    EXPECT_FALSE(other->isCharged());

    // The timer returns to 0 at 4.0 s, and then the cell takes a charge again.
    int ticks = chargedTicks + 62;
    while (w->electric.timer > 0.0 && ticks < 400) {
        tick();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 241, 2);
    w->charge();
    tick();
    EXPECT_TRUE(w->isCharged());
    EXPECT_TRUE(other->isCharged());
}

TEST_F(WaterChargeTest, BloodRelaysTheChargeAndKeepsItsColour)
{
    makeWorld(20, 20);
    for (int y = 1; y <= 5; ++y) {
        stone(9, y);
        stone(11, y);
    }
    Blood* b = blood(10, 1);
    Water* w = water(10, 2);
    b->charge();
    for (int i = 0; i < 30; ++i) {
        tick();
        EXPECT_TRUE(b->isCharged());
        EXPECT_TRUE(w->isCharged());
        EXPECT_EQ(b->colourIndex, 35);
        EXPECT_TRUE(showsChargedColour(w));
        expectConsistent(grid);
    }
}

TEST_F(WaterChargeTest, PooledWaterTakesTheFlagButNeverRelays)
{
    makeWorld(5, 4);
    stone(1, 2);
    stone(2, 2);
    stone(3, 2);
    stone(3, 1);
    Water* charged = water(1, 1);
    Water* pooled = water(2, 1, true);
    charged->charge();
    tick();
    EXPECT_TRUE(pooled->isCharged()) << "the flag is set on any water";
    tick(5);
    EXPECT_EQ(pooled->colourIndex, 20) << "but pooled water never relays or flickers";
    EXPECT_EQ(pooled->electric.timer, 0.0);
}

} // namespace
