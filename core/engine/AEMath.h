// Two-component vectors and 3x3 matrices for positions, velocities and 2D transforms.
#pragma once

#include "AETypes.h"

struct AEVec2 {
    f32 x;
    f32 y;
};

// Row-major: m[row][column]; a point (x, y) is the column vector (x, y, 1).
struct AEMtx33 {
    f32 m[3][3];
};

void AEVec2Set(AEVec2* out, f32 x, f32 y);
void AEVec2Add(AEVec2* out, const AEVec2* a, const AEVec2* b);
void AEVec2Sub(AEVec2* out, const AEVec2* a, const AEVec2* b);
void AEVec2Scale(AEVec2* out, const AEVec2* a, f32 s);
// out = a * s + b
void AEVec2ScaleAdd(AEVec2* out, const AEVec2* a, const AEVec2* b, f32 s);
// out = a * s - b
void AEVec2ScaleSub(AEVec2* out, const AEVec2* a, const AEVec2* b, f32 s);
// A zero vector stays zero instead of turning into NaN.
void AEVec2Normalize(AEVec2* out, const AEVec2* a);
f32 AEVec2Length(const AEVec2* a);
f32 AEVec2Distance(const AEVec2* a, const AEVec2* b);
f32 AEVec2DotProduct(const AEVec2* a, const AEVec2* b);

void AEMtx33Identity(AEMtx33* out);
void AEMtx33Trans(AEMtx33* out, f32 x, f32 y);
void AEMtx33Scale(AEMtx33* out, f32 x, f32 y);
void AEMtx33Rot(AEMtx33* out, f32 radians);
void AEMtx33RotDeg(AEMtx33* out, f32 degrees);
// out = a * b: b is applied first.
void AEMtx33Concat(AEMtx33* out, const AEMtx33* a, const AEMtx33* b);
void AEMtx33MultVec(AEVec2* out, const AEMtx33* m, const AEVec2* v);

f32 AERadToDeg(f32 radians);
f32 AEDegToRad(f32 degrees);
f32 AEClamp(f32 value, f32 min, f32 max);
bool AEIsF32Equal(f32 a, f32 b);
