/*
 * Builds meshes through one file-scope vertex list: AEGfxMeshStart empties it, each AEGfxTriAdd
 * appends three vertices, and AEGfxMeshEnd moves them into a new heap list. The caller owns that
 * list until it passes it to AEGfxMeshFree.
 */
#include "MeshData.h"

#include "AEGraphics.h"

namespace {
std::vector<MeshVertex> pendingVertices;
}

void AEGfxMeshStart()
{
    pendingVertices.clear();
}

void AEGfxTriAdd(f32 x0, f32 y0, u32 c0, f32 u0, f32 v0, f32 x1, f32 y1, u32 c1, f32 u1, f32 v1,
                 f32 x2, f32 y2, u32 c2, f32 u2, f32 v2)
{
    pendingVertices.push_back({x0, y0, c0, u0, v0});
    pendingVertices.push_back({x1, y1, c1, u1, v1});
    pendingVertices.push_back({x2, y2, c2, u2, v2});
}

AEGfxVertexList* AEGfxMeshEnd()
{
    // An empty build returns null instead of an empty mesh.
    if (pendingVertices.empty()) {
        return nullptr;
    }
    auto* mesh = new AEGfxVertexList{std::move(pendingVertices)};
    // Moved-from vectors are valid but unspecified, so clearing leaves the next build empty.
    pendingVertices.clear();
    return mesh;
}

void AEGfxMeshFree(AEGfxVertexList* mesh)
{
    delete mesh;
}
