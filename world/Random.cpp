#include "world/Random.h"

#include <cstdlib>

int randomInt(int a, int b)
{
    return a + std::rand() % (b - a + 1);
}

int randomColour(palette::Range range)
{
    return randomInt(range.first, range.last);
}

// The C library's generator may reach far beyond 32767 (glibc: 2^31 - 1); keep 15 bits so the
// value stays within [0, 1] with 32768 steps on every platform.
float randomFloat01()
{
    return static_cast<float>(std::rand() % 32768) / 32767.0f;
}

float randomFloat(float a, float b)
{
    return (b - a) * randomFloat01() + a;
}

bool vec2Equal(AEVec2 a, AEVec2 b)
{
    return AEIsF32Equal(a.x, b.x) && AEIsF32Equal(a.y, b.y);
}
