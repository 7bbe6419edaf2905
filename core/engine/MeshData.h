// The vertices of a mesh as both backends keep them: built once, transformed at draw time.
#pragma once

#include <vector>

#include "AETypes.h"

struct MeshVertex {
    f32 x, y;
    u32 colour; // 0xAARRGGBB
    f32 u, v;
};

struct AEGfxVertexList {
    std::vector<MeshVertex> vertices;
};
