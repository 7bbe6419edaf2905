/*
 * Owns the shared meshes and the packed cell palette and turns each draw request into graphics
 * state, a transform and a mesh draw. The single Renderer is made on first use; init must run
 * before drawing, as the mesh slots stay null and the palette stays zero until then. Each draw
 * first sets every colour, blend and transparency setting it relies on, then builds a screen or
 * camera transform in member scratch matrices and draws. World transforms scale by the camera's
 * zoom, offset by its position and turn by its rotation.
 */
#include "render/Renderer.h"

#include <cmath>

#include "core/engine/WindowSize.h"
#include "render/Camera.h"

namespace {

// Made by instance and removed by destroyInstance; an instance() after that builds a fresh
// Renderer whose meshes are null until init runs again.
Renderer* singleton = nullptr;

// Written as 0xRRGGBBAA and packed by buildPalette into palette; each entry's index is the palette
// slot the palette:: names use, so the worm's three entries sit at 54 to 56 and the widget pair at
// 59 and 60.
constexpr u32 paletteConstants[Renderer::paletteSize] = {
    0x919191FF, 0xA6A6A6FF, 0x878787FF, 0x7D7D7DFF, 0x9E9E9EFF, 0x22222AFF, 0x2E2E37FF, 0x383840FF,
    0xEAA643FF, 0x966B2BFF, 0x422F13FF, 0xFBD12BFF, 0xE2BC27FF, 0xC0A021FF, 0xFFE628FF, 0xD4C02AFF,
    0xEBD428FF, 0xE6D029FF, 0xFFE30DFF, 0x416BDF88, 0x5A81ED88, 0x405ADB88, 0x416BDFFF, 0x5A81EDFF,
    0x405ADBFF, 0x74D9EDFF, 0x14BADBFF, 0xF29027FF, 0xF78205FF, 0xE6741EFF, 0x693607FF, 0xB55B07FF,
    0x8A4607FF, 0xB36C2BFF, 0xA36008FF, 0xA62323F0, 0x9B7653FF, 0x765F48FF, 0x777873FF, 0x00FF0088,
    0x96FF9688, 0xC8FFC888, 0xC0C0C0FF, 0xEBEBEBFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF0000FF, 0x8B8589FF,
    0xC8FFC800, 0xDDDDDDFF, 0x3F3938FF, 0xFF00FFFF, 0xFBD12BFF,
    // Marker cells left in a world nobody prepared: a dusty violet that reads as "not a material"
    // without shouting.
    0x8E6FA8FF,
    // The worm's flesh, dark, mid and light: a plum no material uses.
    0x6E2A52FF, 0x9C3D72FF, 0xC8689CFF,
    // The faint reach of the laser and the tazer while aiming.
    0xFF303060, 0x74D9ED60,
    // A widget's face under the pointer, and the frame that marks a hovered or chosen one.
    0x4A4A5CFF, 0xFFD23CFF,
};

constexpr u32 plainVertex = 0x00FFFFFF;
constexpr u32 opaqueVertex = 0xFFFFFFFF;
constexpr float degreesToRadians = 3.1415927f / 180.0f;
// The green and blue of the hit flash: with full red it reads as hot red-white.
constexpr float flashGlow = 0.45f;
// How much of the world still shows through an overlay's shade.
constexpr float shadeOpacity = 0.6f;
constexpr float screenWidth = window::width;
constexpr float screenHeight = window::height;

// Two triangles over the rectangle, both listed in the same turning order (bottom-left,
// bottom-right, top-left, then bottom-right, top-right, top-left), each corner carrying the
// texture coordinate given for its edges.
void addSquare(float left, float right, float bottom, float top, float uLeft, float uRight,
               float vBottom, float vTop)
{
    AEGfxTriAdd(left, bottom, plainVertex, uLeft, vBottom, right, bottom, plainVertex, uRight,
                vBottom, left, top, plainVertex, uLeft, vTop);
    AEGfxTriAdd(right, bottom, plainVertex, uRight, vBottom, right, top, plainVertex, uRight, vTop,
                left, top, plainVertex, uLeft, vTop);
}

// A unit square centred on the origin; v runs 1 at the bottom to 0 at the top, so a texture stored
// top row first shows upright, and swapping uLeft and uRight mirrors it.
AEGfxVertexList* buildSquare(float uLeft, float uRight)
{
    AEGfxMeshStart();
    addSquare(-0.5f, 0.5f, -0.5f, 0.5f, uLeft, uRight, 1.0f, 0.0f);
    return AEGfxMeshEnd();
}

// Spans x 0 to 1 and y -1 to 0, so after scaling and translating, (x, y) is its top-left corner
// and it grows right and down; here v is 0 at the bottom.
AEGfxVertexList* buildHangingSquare()
{
    AEGfxMeshStart();
    addSquare(0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f);
    return AEGfxMeshEnd();
}

// 360 one-degree slices of radius 1, so the width passed to a draw is the disc's radius, not its
// diameter; every vertex samples the texture's centre.
AEGfxVertexList* buildDisc()
{
    AEGfxMeshStart();
    for (int i = 0; i < 360; ++i) {
        float a0 = static_cast<float>(i) * degreesToRadians;
        float a1 = static_cast<float>(i + 1) * degreesToRadians;
        AEGfxTriAdd(0, 0, opaqueVertex, 0.5f, 0.5f, std::cos(a0), std::sin(a0), opaqueVertex, 0.5f,
                    0.5f, std::cos(a1), std::sin(a1), opaqueVertex, 0.5f, 0.5f);
    }
    return AEGfxMeshEnd();
}

} // namespace

Renderer& Renderer::instance()
{
    if (!singleton) {
        singleton = new Renderer();
    }
    return *singleton;
}

void Renderer::destroyInstance()
{
    delete singleton;
    singleton = nullptr;
}

// Writes the bytes one at a time, so memory order is R, G, B, A on any host byte order: 0x11223344
// is stored as 0x11, 0x22, 0x33, 0x44.
u32 Renderer::packColour(u32 rgba)
{
    const u8 bytes[4] = {static_cast<u8>(rgba >> 24), static_cast<u8>(rgba >> 16),
                         static_cast<u8>(rgba >> 8), static_cast<u8>(rgba)};
    u32 packed = 0;
    for (int i = 0; i < 4; ++i) {
        reinterpret_cast<u8*>(&packed)[i] = bytes[i];
    }
    return packed;
}

// Freeing first lets init run again without losing the meshes already built.
void Renderer::init()
{
    freeMeshes();
    buildMeshes();
    buildPalette();
}

// Slot 2 is never built and stays null; the widget and spare squares are separate meshes with the
// centred square's shape.
void Renderer::buildMeshes()
{
    meshes[CentredSquare] = buildSquare(0.0f, 1.0f);
    meshes[MirroredSquare] = buildSquare(1.0f, 0.0f);
    meshes[HangingSquare] = buildHangingSquare();
    meshes[WidgetSquare] = buildSquare(0.0f, 1.0f);
    meshes[SpareSquare] = buildSquare(0.0f, 1.0f);
    meshes[Disc] = buildDisc();
}

void Renderer::buildPalette()
{
    for (int i = 0; i < paletteSize; ++i) {
        palette[i] = packColour(paletteConstants[i]);
    }
}

void Renderer::freeMeshes()
{
    for (AEGfxVertexList*& slot : meshes) {
        if (slot) {
            AEGfxMeshFree(slot);
            slot = nullptr;
        }
    }
}

AEGfxVertexList* Renderer::mesh(int index) const
{
    return index >= 0 && index < meshCount ? meshes[index] : nullptr;
}

// Slot 2, a negative index or one past 6 all fall back to the centred square.
AEGfxVertexList* Renderer::drawableMesh(int index) const
{
    AEGfxVertexList* found = mesh(index);
    return found ? found : meshes[CentredSquare];
}

// Every draw sets the whole state it relies on, so nothing drawn before it can tint it.
void Renderer::setColourState(int paletteIndex, s32 blendMode)
{
    // The bytes are read in memory order, which packColour made R, G, B, A.
    const u32 colour = paletteColour(paletteIndex);
    const u8* bytes = reinterpret_cast<const u8*>(&colour);
    AEGfxSetRenderMode(AE_GFX_RM_COLOR);
    // With the colour to multiply at zero in red, green and blue, the added colour alone sets the
    // face's colour; the hit flash swaps only that colour and keeps the palette alpha.
    AEGfxSetColorToMultiply(0, 0, 0, 1);
    if (hitFlash) {
        AEGfxSetColorToAdd(1.0f, flashGlow, flashGlow, bytes[3] / 255.0f);
    } else {
        AEGfxSetColorToAdd(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f,
                           bytes[3] / 255.0f);
    }
    AEGfxSetTransparency(1);
    AEGfxSetBlendMode(blendMode);
}

// Multiplying by one and adding nothing keeps the texture's own colours; the flash tint adds no
// alpha, so the texture's transparency holds. Resetting transparency to 1 matters because
// drawFaintTextureInWorld lowers it after this call.
void Renderer::setTextureState(AEGfxTexture* texture)
{
    AEGfxSetRenderMode(AE_GFX_RM_TEXTURE);
    AEGfxSetColorToMultiply(1, 1, 1, 1);
    if (hitFlash) {
        AEGfxSetColorToAdd(0.8f, flashGlow * 0.5f, flashGlow * 0.5f, 0);
    } else {
        AEGfxSetColorToAdd(0, 0, 0, 0);
    }
    AEGfxTextureSet(texture, 0, 0);
    AEGfxSetTransparency(1);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
}

// The transform must be set before the draw, as the mesh draw uses whatever transform is current.
void Renderer::drawWithTransform(AEGfxVertexList* mesh, const AEMtx33& transform)
{
    AEGfxSetTransform(transform.m);
    AEGfxMeshDraw(mesh, AE_GFX_MDM_TRIANGLES);
}

void Renderer::drawMesh(int meshIndex, int paletteIndex, float x, float y, float width,
                        float height, s32 blendMode)
{
    setColourState(paletteIndex, blendMode);
    drawWithTransform(drawableMesh(meshIndex), screenTransform(x, y, width, height));
}

void Renderer::dimScreen()
{
    shadeRect(0, 0, screenWidth, screenHeight, shadeOpacity);
}

void Renderer::shadeRect(float x, float y, float width, float height, float opacity)
{
    // The same colour trick as setColourState gives plain black, and opacity, 0.6 from dimScreen,
    // sets how strongly it covers what is behind.
    AEGfxSetRenderMode(AE_GFX_RM_COLOR);
    AEGfxSetColorToMultiply(0, 0, 0, 1);
    AEGfxSetColorToAdd(0, 0, 0, 1);
    AEGfxSetTransparency(opacity);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    drawWithTransform(meshes[WidgetSquare], screenTransform(x, y, width, height));
}

void Renderer::drawTexture(AEGfxTexture* texture, float x, float y, float width, float height)
{
    setTextureState(texture);
    drawWithTransform(meshes[CentredSquare], screenTransform(x, y, width, height));
}

// Scales the unit mesh, then moves it: x 100, y -50, width 20, height 10 spans (90, -55) to (110,
// -45). Writes the scratch matrices, which is why it is not const.
AEMtx33 Renderer::screenTransform(float x, float y, float width, float height)
{
    AEMtx33Scale(&scale, width, height);
    AEMtx33Trans(&translation, x, y);
    AEMtx33 transform;
    AEMtx33Concat(&transform, &translation, &scale);
    return transform;
}

// Scale, then offset from the camera, then the camera's turn about the window centre, so the whole
// scene turns together. Example: zoom 2, camera at (100, 50), a 4-pixel cell at (110, 50) lands
// centred at (20, 0), 8 pixels wide.
AEMtx33 Renderer::worldTransform(float x, float y, float width, float height, const Camera& camera)
{
    const float zoom = camera.getZoom();
    AEMtx33Scale(&scale, width * zoom, height * zoom);
    AEMtx33Trans(&translation, (x - camera.getPositionX()) * zoom,
                 (y - camera.getPositionY()) * zoom);
    AEMtx33Rot(&rotation, camera.getRotation() * degreesToRadians);
    AEMtx33 transform;
    AEMtx33Concat(&transform, &translation, &scale);
    AEMtx33Concat(&transform, &rotation, &transform);
    return transform;
}

void Renderer::drawMeshInWorld(int meshIndex, int paletteIndex, float x, float y, float width,
                               float height, const Camera& camera)
{
    setColourState(paletteIndex, AE_GFX_BM_BLEND);
    drawWithTransform(drawableMesh(meshIndex), worldTransform(x, y, width, height, camera));
}

void Renderer::drawTextureInWorld(AEGfxVertexList* mesh, AEGfxTexture* texture, float x, float y,
                                  float width, float height, const Camera& camera)
{
    setTextureState(texture);
    drawWithTransform(mesh, worldTransform(x, y, width, height, camera));
}

void Renderer::drawTextureInWorld(int meshIndex, AEGfxTexture* texture, float x, float y,
                                  float width, float height, const Camera& camera)
{
    drawTextureInWorld(drawableMesh(meshIndex), texture, x, y, width, height, camera);
}

// Sets the colour directly instead of from the palette, so the hit flash does not tint it.
void Renderer::drawShadeInWorld(float red, float green, float blue, float alpha, float x, float y,
                                float width, float height, const Camera& camera, int meshIndex)
{
    AEGfxSetRenderMode(AE_GFX_RM_COLOR);
    AEGfxSetColorToMultiply(0, 0, 0, 1);
    AEGfxSetColorToAdd(red, green, blue, 1);
    AEGfxSetTransparency(alpha);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    drawWithTransform(drawableMesh(meshIndex), worldTransform(x, y, width, height, camera));
}

void Renderer::drawFaintTextureInWorld(AEGfxTexture* texture, float alpha, float x, float y,
                                       float width, float height, const Camera& camera)
{
    setTextureState(texture);
    // Must follow setTextureState, which sets transparency back to 1.
    AEGfxSetTransparency(alpha);
    drawWithTransform(drawableMesh(CentredSquare), worldTransform(x, y, width, height, camera));
}

// Applied in the order scale, the sprite's own spin, the camera's rotation, then the move to its
// offset from the camera; the spin comes before any move so it turns about the mesh's origin.
void Renderer::drawTextureInWorldRotated(AEGfxVertexList* mesh, AEGfxTexture* texture, float x,
                                         float y, float width, float height, const Camera& camera,
                                         float angleDegrees)
{
    setTextureState(texture);
    const float zoom = camera.getZoom();
    AEMtx33Scale(&scale, width * zoom, height * zoom);
    AEMtx33 spin;
    AEMtx33Rot(&spin, angleDegrees * degreesToRadians);
    AEMtx33Rot(&rotation, camera.getRotation() * degreesToRadians);
    AEMtx33Trans(&translation, (x - camera.getPositionX()) * zoom,
                 (y - camera.getPositionY()) * zoom);
    AEMtx33 transform;
    AEMtx33Concat(&transform, &spin, &scale);
    AEMtx33Concat(&transform, &rotation, &transform);
    AEMtx33Concat(&transform, &translation, &transform);
    drawWithTransform(mesh, transform);
}
