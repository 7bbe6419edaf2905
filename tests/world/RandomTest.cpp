/*
 * Checks the shared random helpers. randomInt must stay inside its inclusive bounds and spread
 * evenly, and randomFloat01 must give whole steps of 1/32767 from 0 to 1. Each thread keeps its
 * own seeded course, a ScopedRandomSeed gives that course back when its scope ends, and
 * combineSeeds changes with each argument and with their order. Each test seeds first because the
 * course belongs to the calling thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/Random.h"

namespace {

TEST(RandomTest, RandomIntReachesBothEndsEvenly)
{
    seedRandom(3);
    struct Range {
        int a;
        int b;
    };
    for (const Range range : {Range{0, 1}, Range{-3, 3}, Range{14, 18}, Range{5, 5}}) {
        // One bucket per possible value, so Range{5, 5} has a single bucket. With 20000 draws per
        // value, every bucket expects 20000 and may miss by 600, about 3%.
        std::vector<int> counts(static_cast<size_t>(range.b - range.a + 1), 0);
        const int draws = 20000 * static_cast<int>(counts.size());
        for (int i = 0; i < draws; ++i) {
            const int value = randomInt(range.a, range.b);
            ASSERT_GE(value, range.a);
            ASSERT_LE(value, range.b);
            ++counts[static_cast<size_t>(value - range.a)];
        }
        for (int count : counts) {
            EXPECT_NEAR(count, 20000, 600) << range.a << ".." << range.b;
        }
    }
}

// The rules compare these draws with their odds, so both ends and the 32768 steps matter.
TEST(RandomTest, RandomFloat01TakesItsStepsFromZeroToOne)
{
    seedRandom(5);
    bool sawZero = false;
    bool sawOne = false;
    int below = 0;
    const int draws = 2'000'000;
    for (int i = 0; i < draws; ++i) {
        const float value = randomFloat01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Scaled by 32767, every value must land on a whole number, so the draws are k/32767 for k
        // from 0 to 32767.
        const float steps = value * 32767.0f;
        ASSERT_FLOAT_EQ(steps, static_cast<float>(static_cast<int>(steps + 0.5f)));
        sawZero = sawZero || value == 0.0f;
        sawOne = sawOne || value == 1.0f;
        below += value < 0.05f ? 1 : 0;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    EXPECT_NEAR(below / static_cast<double>(draws), 0.05, 0.001);
}

TEST(RandomTest, EachThreadDrawsFromItsOwnCourse)
{
    seedRandom(9);
    const uint64_t expected = randomBits64();
    seedRandom(9);
    // The other thread reseeds with the same seed and draws 1000 times. The caller's next draw
    // still equals the first one, so neither step touched the caller's course.
    std::thread other([] {
        seedRandom(9);
        for (int i = 0; i < 1000; ++i) {
            randomBits64();
        }
    });
    other.join();
    EXPECT_EQ(randomBits64(), expected);
}

TEST(RandomTest, AScopedSeedLeavesTheThreadsCourseWhereItWas)
{
    seedRandom(9);
    const uint64_t first = randomBits64();
    const uint64_t second = randomBits64();
    seedRandom(9);
    EXPECT_EQ(randomBits64(), first);
    {
        // Inside this scope draws come from the combined seed. Afterwards the caller goes on with
        // its second draw, as if the scope had never drawn.
        const ScopedRandomSeed chunk(combineSeeds(1, 2, 3));
        randomBits64();
    }
    EXPECT_EQ(randomBits64(), second);
}

TEST(RandomTest, CombinedSeedsDifferInEveryPart)
{
    const uint64_t base = combineSeeds(1, 2, 3);
    EXPECT_NE(base, combineSeeds(2, 2, 3));
    EXPECT_NE(base, combineSeeds(1, 3, 3));
    EXPECT_NE(base, combineSeeds(1, 2, 4));
    // Swapping the last two parts must change the result, so the order of the parts counts.
    EXPECT_NE(combineSeeds(1, 2, 3), combineSeeds(1, 3, 2));
    EXPECT_EQ(base, combineSeeds(1, 2, 3));
}

} // namespace
