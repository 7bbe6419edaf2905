/*
 * Non-inline seed helpers over the thread-local SplitMix64 state; each one reads or replaces only
 * the calling thread's state.
 */
#include "core/Random.h"

#include <chrono>

void seedRandom(uint64_t seed)
{
    random_detail::state = seed;
}

uint64_t takeCourseSeed()
{
    const uint64_t seed = random_detail::state;
    // Returns the current state, then moves the thread to a mix of it, so two calls in a row give
    // different seeds.
    random_detail::state = random_detail::mix(seed ^ 0xA0761D6478BD642FULL);
    return seed;
}

uint64_t seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

uint64_t combineSeeds(uint64_t a, uint64_t b, uint64_t c)
{
    return random_detail::mix(random_detail::mix(random_detail::mix(a) ^ b) ^ c);
}

bool vec2Equal(AEVec2 a, AEVec2 b)
{
    return AEIsF32Equal(a.x, b.x) && AEIsF32Equal(a.y, b.y);
}
