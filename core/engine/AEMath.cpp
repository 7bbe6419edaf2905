/*
 * Value arithmetic on AEVec2 and row-major AEMtx33. Each function computes its whole result before
 * writing through out, so out may be the same object as an input. Vector helpers build on
 * AEVec2Set and AEVec2Length, and matrix builders overwrite all nine cells.
 */
#include "AEMath.h"

#include <cmath>

void AEVec2Set(AEVec2* out, f32 x, f32 y)
{
    out->x = x;
    out->y = y;
}

void AEVec2Add(AEVec2* out, const AEVec2* a, const AEVec2* b)
{
    AEVec2Set(out, a->x + b->x, a->y + b->y);
}

void AEVec2Sub(AEVec2* out, const AEVec2* a, const AEVec2* b)
{
    AEVec2Set(out, a->x - b->x, a->y - b->y);
}

void AEVec2Scale(AEVec2* out, const AEVec2* a, f32 s)
{
    AEVec2Set(out, a->x * s, a->y * s);
}

void AEVec2ScaleAdd(AEVec2* out, const AEVec2* a, const AEVec2* b, f32 s)
{
    AEVec2Set(out, a->x * s + b->x, a->y * s + b->y);
}

// The order is a * s - b, not a - b * s. For example, a (2, 1), b (1, 1) and s 3 give (5, 2).
void AEVec2ScaleSub(AEVec2* out, const AEVec2* a, const AEVec2* b, f32 s)
{
    AEVec2Set(out, a->x * s - b->x, a->y * s - b->y);
}

void AEVec2Normalize(AEVec2* out, const AEVec2* a)
{
    f32 length = AEVec2Length(a);
    // Only an exact zero is caught; a tiny nonzero vector is still divided.
    if (length == 0.0f) {
        AEVec2Set(out, 0.0f, 0.0f);
        return;
    }
    AEVec2Set(out, a->x / length, a->y / length);
}

f32 AEVec2Length(const AEVec2* a)
{
    return std::sqrt(a->x * a->x + a->y * a->y);
}

f32 AEVec2Distance(const AEVec2* a, const AEVec2* b)
{
    AEVec2 d;
    AEVec2Sub(&d, a, b);
    return AEVec2Length(&d);
}

f32 AEVec2DotProduct(const AEVec2* a, const AEVec2* b)
{
    return a->x * b->x + a->y * b->y;
}

void AEMtx33Identity(AEMtx33* out)
{
    *out = AEMtx33{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

void AEMtx33Trans(AEMtx33* out, f32 x, f32 y)
{
    *out = AEMtx33{{{1, 0, x}, {0, 1, y}, {0, 0, 1}}};
}

void AEMtx33Scale(AEMtx33* out, f32 x, f32 y)
{
    *out = AEMtx33{{{x, 0, 0}, {0, y, 0}, {0, 0, 1}}};
}

void AEMtx33Rot(AEMtx33* out, f32 radians)
{
    // With y up, a positive angle turns counter-clockwise: (1, 0) rotated by pi/2 gives about (0,
    // 1).
    f32 c = std::cos(radians);
    f32 s = std::sin(radians);
    *out = AEMtx33{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

void AEMtx33RotDeg(AEMtx33* out, f32 degrees)
{
    AEMtx33Rot(out, AEDegToRad(degrees));
}

void AEMtx33Concat(AEMtx33* out, const AEMtx33* a, const AEMtx33* b)
{
    AEMtx33 result;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Each cell is a's row dotted with b's column. For example, Concat(Trans(5, 0),
            // Scale(2, 2)) maps (1, 0) to (7, 0): it scales first, then moves.
            result.m[row][col] = a->m[row][0] * b->m[0][col] + a->m[row][1] * b->m[1][col] +
                                 a->m[row][2] * b->m[2][col];
        }
    }
    *out = result;
}

void AEMtx33MultVec(AEVec2* out, const AEMtx33* m, const AEVec2* v)
{
    // The third row is never read; the point's implied 1 always adds the translation column.
    AEVec2Set(out, m->m[0][0] * v->x + m->m[0][1] * v->y + m->m[0][2],
              m->m[1][0] * v->x + m->m[1][1] * v->y + m->m[1][2]);
}

f32 AERadToDeg(f32 radians)
{
    return radians * 180.0f / 3.1415927f;
}

f32 AEDegToRad(f32 degrees)
{
    return degrees * 3.1415927f / 180.0f;
}

f32 AEClamp(f32 value, f32 min, f32 max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

bool AEIsF32Equal(f32 a, f32 b)
{
    // With an absolute tolerance of 1e-5, large values that differ only by rounding can still
    // compare unequal.
    return std::fabs(a - b) <= 1e-5f;
}
