#include "core/engine/sdl/SdlGraphics.h"

#include <algorithm>

#include "core/engine/AEGraphics.h"
#include "core/engine/MeshData.h"
#include "core/engine/sdl/GlRenderer.h"
#include "core/engine/sdl/SdlTextures.h"

namespace {

struct RenderState {
    f32 background[3] = {0, 0, 0};
    s32 renderMode = AE_GFX_RM_COLOR;
    bool blend = false;
    f32 transparency = 1;
    f32 multiply[4] = {1, 1, 1, 1};
    f32 add[4] = {0, 0, 0, 0};
    f32 transform[2][3] = {{1, 0, 0}, {0, 1, 0}}; // the bottom row of a 2D transform is (0 0 1)
    AEGfxTexture* texture = nullptr;
    f32 offsetU = 0;
    f32 offsetV = 0;
    // The values above as half floats (1.0 is 0x3C00).
    VertexPaint paint{{0x3C00, 0x3C00, 0x3C00, 0x3C00}, {0, 0, 0, 0}, 0x3C00, 0};
};

RenderState state;

void setHalves(u16* out, const f32* values, int count)
{
    for (int i = 0; i < count; ++i) {
        out[i] = toHalfFloat(values[i]);
    }
}

// The paint is what each vertex carries; rebuilding it when the state changes keeps the per-vertex
// work of a draw to a copy.
void updatePaint()
{
    setHalves(state.paint.multiply, state.multiply, 4);
    setHalves(state.paint.add, state.add, 4);
    state.paint.transparency = toHalfFloat(state.transparency);
    state.paint.textured = toHalfFloat(state.renderMode == AE_GFX_RM_TEXTURE ? 1.0f : 0.0f);
}

GLuint sampledTexture(const GlRenderer& renderer)
{
    if (state.renderMode != AE_GFX_RM_TEXTURE) {
        return 0;
    }
    return state.texture ? state.texture->name : renderer.whiteTexture();
}

} // namespace

const f32* backgroundColour()
{
    return state.background;
}

void AEGfxMeshDraw(AEGfxVertexList* mesh, s32)
{
    GlRenderer* renderer = glRenderer();
    if (!mesh || !renderer) {
        return;
    }
    GLuint texture = sampledTexture(*renderer);
    const auto& m = state.transform;
    const std::vector<MeshVertex>& vertices = mesh->vertices;
    size_t next = 0;
    while (next < vertices.size()) {
        for (BatchVertex& out : renderer->append(vertices.size() - next, texture, state.blend)) {
            const MeshVertex& in = vertices[next++];
            out.x = m[0][0] * in.x + m[0][1] * in.y + m[0][2];
            out.y = m[1][0] * in.x + m[1][1] * in.y + m[1][2];
            out.u = in.u + state.offsetU;
            out.v = in.v + state.offsetV;
            out.colour = in.colour;
            out.paint = state.paint;
        }
    }
}

void AEGfxSetBackgroundColor(f32 r, f32 g, f32 b)
{
    state.background[0] = r;
    state.background[1] = g;
    state.background[2] = b;
}

void AEGfxSetRenderMode(s32 mode)
{
    state.renderMode = mode;
    updatePaint();
}

void AEGfxSetBlendMode(s32 mode)
{
    state.blend = mode == AE_GFX_BM_BLEND;
}

void AEGfxSetTransparency(f32 alpha)
{
    state.transparency = alpha;
    updatePaint();
}

void AEGfxSetColorToMultiply(f32 r, f32 g, f32 b, f32 a)
{
    const f32 values[4] = {r, g, b, a};
    std::copy(values, values + 4, state.multiply);
    updatePaint();
}

void AEGfxSetColorToAdd(f32 r, f32 g, f32 b, f32 a)
{
    const f32 values[4] = {r, g, b, a};
    std::copy(values, values + 4, state.add);
    updatePaint();
}

void AEGfxSetTransform(const f32 transform[3][3])
{
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            state.transform[row][col] = transform[row][col];
        }
    }
}

void AEGfxTextureSet(AEGfxTexture* texture, f32 offsetU, f32 offsetV)
{
    state.texture = texture;
    state.offsetU = offsetU;
    state.offsetV = offsetV;
}

void AEGfxTextureUnload(AEGfxTexture* texture)
{
    if (state.texture == texture) {
        state.texture = nullptr;
    }
    releaseTexture(texture);
}
