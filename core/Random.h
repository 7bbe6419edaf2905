// The random helpers every material, particle and enemy draws from. Each thread draws from its own
// small generator, so the threaded step's workers never wait on one another for a number, and a
// generator seeded with one number gives one course of the world.
#pragma once

#include <cstdint>

#include "core/engine/AEMath.h"

namespace random_detail {

// SplitMix64: one add and three mixes per draw, every seed as good as any other.
inline thread_local uint64_t state = 0x853C49E6748FEA9BULL;

inline uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline uint64_t next64()
{
    state += 0x9E3779B97F4A7C15ULL;
    return mix(state);
}

inline uint32_t next32()
{
    return static_cast<uint32_t>(next64() >> 32);
}

} // namespace random_detail

// While it lives, the calling thread draws from a generator started from seed; the thread's own
// course resumes where it was when it ends.
class ScopedRandomSeed final {
public:
    explicit ScopedRandomSeed(uint64_t seed) : saved(random_detail::state)
    {
        random_detail::state = seed;
    }
    ~ScopedRandomSeed() { random_detail::state = saved; }
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

private:
    uint64_t saved;
};

// A course of draws of its own, such as one attempt at a level: while a scope lives, the calling
// thread draws from the course, which keeps its place when the scope ends. Whatever else draws
// between the scopes (a menu, a frame drawn) never shifts the course.
class ScopedRandomCourse final {
public:
    explicit ScopedRandomCourse(uint64_t& course) : course(course), saved(random_detail::state)
    {
        random_detail::state = course;
    }
    ~ScopedRandomCourse()
    {
        course = random_detail::state;
        random_detail::state = saved;
    }
    ScopedRandomCourse(const ScopedRandomCourse&) = delete;
    ScopedRandomCourse& operator=(const ScopedRandomCourse&) = delete;

private:
    uint64_t& course;
    uint64_t saved;
};

// The seed of a new course that starts where the calling thread's generator stands, so the first
// course after seedRandom(n) draws just what the thread would have; the thread itself moves on to
// an unrelated place, so the next course differs.
uint64_t takeCourseSeed();
// Starts the calling thread's generator anew from seed.
void seedRandom(uint64_t seed);
// A seed from the clock, for a run that was given none.
uint64_t seedFromClock();
// One seed made of three numbers, each of which changes the result throughout.
uint64_t combineSeeds(uint64_t a, uint64_t b, uint64_t c);
// A whole 64-bit draw, for seeding something else from this thread's course.
inline uint64_t randomBits64()
{
    return random_detail::next64();
}

// Where the calling thread's course stands: it moves on with every draw.
inline uint64_t randomCourse()
{
    return random_detail::state;
}

// A whole number from a to b, both included.
inline int randomInt(int a, int b)
{
    const uint32_t span = static_cast<uint32_t>(b - a) + 1u;
    return a + static_cast<int>(random_detail::next32() % span);
}
// A whole number from 0 to 2^31 - 1, the range of the C library's rand() on the platforms we build
// on, for the few rules whose odds come from folding such a number.
inline int randomNonNegative()
{
    return static_cast<int>(random_detail::next32() >> 1);
}
// A value in [0, 1] in 32768 steps: the odds every rule was tuned with.
inline float randomFloat01()
{
    return static_cast<float>(random_detail::next32() >> 17) / 32767.0f;
}
// A value from a to b.
inline float randomFloat(float a, float b)
{
    return (b - a) * randomFloat01() + a;
}
bool vec2Equal(AEVec2 a, AEVec2 b);
// A colour of a palette range (render/Palette.h), drawn as randomInt draws.
template <class ColourRange>
int randomColour(ColourRange range)
{
    return randomInt(range.first, range.last);
}
