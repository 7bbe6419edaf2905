/*
 * Keeps the render state the game sets between draws in one file-scope struct and turns each mesh
 * draw into batch vertices for the GL renderer. The setters store the float values and, where
 * vertices carry them, also their byte form in paint. AEGfxMeshDraw then only transforms
 * positions, offsets texture coordinates and copies paint into each vertex. The render mode
 * decides which texture is sampled, and unloading the current texture first clears it from the
 * state.
 */
#include "core/engine/sdl/SdlGraphics.h"

#include "core/engine/AEGraphics.h"
#include "core/engine/MeshData.h"
#include "core/engine/sdl/GlRenderer.h"
#include "core/engine/sdl/SdlTextures.h"

namespace {

constexpr u8 byteOne = 255;

// paint mirrors renderMode, transparency, multiply and add: each setter updates both forms, and
// the defaults agree (multiply 1 as 255, add 0, transparency 255, textured 0 for colour mode).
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
    // The values above as the vertices carry them.
    VertexPaint paint{{byteOne, byteOne, byteOne, byteOne}, {0, 0, 0, 0}, byteOne, 0, {}};
};

RenderState state;

// A vertex carries its draw's colours as bytes: converting when the state changes, and only when it
// really changes, keeps a draw's per-vertex work to copies.
void setColour(f32* stored, u8* bytes, f32 r, f32 g, f32 b, f32 a)
{
    // Stored and bytes start in agreement, so skipping an unchanged colour leaves them consistent;
    // repeated identical sets cost four compares.
    if (stored[0] == r && stored[1] == g && stored[2] == b && stored[3] == a) {
        return;
    }
    const f32 values[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        stored[i] = values[i];
        bytes[i] = toColourByte(values[i]);
    }
}

GLuint sampledTexture(const GlRenderer& renderer)
{
    // Colour mode samples no texture (0). Texture mode with no texture set samples the renderer's
    // white texture, so the vertex colour and paint come through untinted.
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

// The unnamed s32 is ignored; a null mesh draws nothing.
void AEGfxMeshDraw(AEGfxVertexList* mesh, s32)
{
    GlRenderer* renderer = glRenderer();
    if (!mesh || !renderer) {
        return;
    }
    // Locals, so the compiler need not reload anything after each store into the batch.
    const GLuint texture = sampledTexture(*renderer);
    const f32 m00 = state.transform[0][0], m01 = state.transform[0][1], m02 = state.transform[0][2];
    const f32 m10 = state.transform[1][0], m11 = state.transform[1][1], m12 = state.transform[1][2];
    const f32 offsetU = state.offsetU;
    const f32 offsetV = state.offsetV;
    const VertexPaint paint = state.paint;
    const MeshVertex* in = mesh->vertices.data();
    size_t left = mesh->vertices.size();
    // append may return fewer vertices than asked for, so the loop keeps appending until every
    // mesh vertex is written. Each returned span is filled in full, and the input pointer moves
    // along with it.
    while (left > 0) {
        std::span<BatchVertex> out = renderer->append(left, texture, state.blend);
        for (BatchVertex& vertex : out) {
            const f32 x = in->x;
            const f32 y = in->y;
            // A translation with m02 5 and m12 3 moves (2, 4) to (7, 7).
            vertex.x = m00 * x + m01 * y + m02;
            vertex.y = m10 * x + m11 * y + m12;
            vertex.u = in->u + offsetU;
            vertex.v = in->v + offsetV;
            vertex.colour = in->colour;
            vertex.paint = paint;
            ++in;
        }
        left -= out.size();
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
    state.paint.textured = mode == AE_GFX_RM_TEXTURE ? byteOne : 0;
}

void AEGfxSetBlendMode(s32 mode)
{
    // Any mode other than blend turns blending off.
    state.blend = mode == AE_GFX_BM_BLEND;
}

void AEGfxSetTransparency(f32 alpha)
{
    // Converts to a byte only when alpha actually changes.
    if (alpha != state.transparency) {
        state.transparency = alpha;
        state.paint.transparency = toColourByte(alpha);
    }
}

void AEGfxSetColorToMultiply(f32 r, f32 g, f32 b, f32 a)
{
    setColour(state.multiply, state.paint.multiply, r, g, b, a);
}

void AEGfxSetColorToAdd(f32 r, f32 g, f32 b, f32 a)
{
    setColour(state.add, state.paint.add, r, g, b, a);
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
    // The texture pointer is not owned here; the offsets are added to every u and v at draw time.
    state.texture = texture;
    state.offsetU = offsetU;
    state.offsetV = offsetV;
}

void AEGfxTextureUnload(AEGfxTexture* texture)
{
    // Clearing first means later draws sample the white texture instead of a released one.
    if (state.texture == texture) {
        state.texture = nullptr;
    }
    releaseTexture(texture);
}
