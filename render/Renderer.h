// The meshes the program draws with, the cell colour palette, and the draw operations for
// screen-space rectangles and for sprites and cells in the world.
#pragma once

#include "core/engine/AEEngine.h"

class Camera;

class Renderer final {
public:
    // The mesh slots. Every square is one unit wide; slot 2 holds nothing.
    enum MeshSlot : int {
        CentredSquare = 0,
        MirroredSquare = 1, // the centred square with its texture flipped left to right
        HangingSquare = 3,  // hangs from its top-left corner: a slider's fill grows rightward
        WidgetSquare = 4,   // the centred square the widgets draw with
        SpareSquare = 5,
        Disc = 6,
    };
    static constexpr int meshCount = 7;
    static constexpr int paletteSize = 61;

    static Renderer& instance();
    static void destroyInstance();

    // 0xRRGGBBAA to a pixel whose bytes in memory read R, G, B, A.
    static u32 packColour(u32 rgba);

    void init();
    void freeMeshes();

    // 0 (transparent black, as the never-set slot 53) for an index outside the palette.
    u32 paletteColour(int index) const
    {
        return index >= 0 && index < paletteSize ? palette[index] : 0;
    }
    // Null for slot 2 and for indices outside the slots.
    AEGfxVertexList* mesh(int index) const;

    // Screen space (origin at the window centre, y up), flat palette colour, no blending unless
    // asked: an opaque face drawn blended can share a batch with what was drawn blended before it.
    void drawMesh(int meshIndex, int paletteIndex, float x, float y, float width, float height,
                  s32 blendMode = AE_GFX_BM_NONE);
    // Darkens everything drawn so far, so an overlay stands out from the world behind it.
    void dimScreen();
    // Darkens a rectangle of the screen (screen space) by opacity: a panel that groups widgets.
    void shadeRect(float x, float y, float width, float height, float opacity);
    // Screen space, a picture with its own colours and transparency.
    void drawTexture(AEGfxTexture* texture, float x, float y, float width, float height);

    // While on, everything drawn glows with a hot red-white tint: a thing that was just hurt.
    void setHitFlash(bool on) { hitFlash = on; }

    // World space through the camera. A mesh index outside 0..6 (cells painted in the sandbox)
    // draws with the centred square.
    void drawMeshInWorld(int meshIndex, int paletteIndex, float x, float y, float width, float height,
                         const Camera& camera);
    void drawTextureInWorld(AEGfxVertexList* mesh, AEGfxTexture* texture, float x, float y,
                            float width, float height, const Camera& camera);
    void drawTextureInWorld(int meshIndex, AEGfxTexture* texture, float x, float y, float width,
                            float height, const Camera& camera);
    // A see-through square (or other mesh) of a plain colour (components 0 to 1) and a
    // see-through sprite: the editor's preview of a piece before it is placed, sparks and smoke.
    void drawShadeInWorld(float red, float green, float blue, float alpha, float x, float y,
                          float width, float height, const Camera& camera,
                          int meshIndex = CentredSquare);
    void drawFaintTextureInWorld(AEGfxTexture* texture, float alpha, float x, float y, float width,
                                 float height, const Camera& camera);
    // Turns the sprite about its own centre by angleDegrees; the camera's rotation moves its place.
    void drawTextureInWorldRotated(AEGfxVertexList* mesh, AEGfxTexture* texture, float x, float y,
                                   float width, float height, const Camera& camera,
                                   float angleDegrees);

private:
    Renderer() = default;
    void buildMeshes();
    void buildPalette();
    AEGfxVertexList* drawableMesh(int index) const;
    void setColourState(int paletteIndex, s32 blendMode);
    void setTextureState(AEGfxTexture* texture);
    void drawWithTransform(AEGfxVertexList* mesh, const AEMtx33& transform);
    AEMtx33 screenTransform(float x, float y, float width, float height);
    AEMtx33 worldTransform(float x, float y, float width, float height, const Camera& camera);

    AEMtx33 scale{};
    AEMtx33 rotation{};
    AEMtx33 translation{};
    AEGfxVertexList* meshes[meshCount] = {};
    u32 palette[paletteSize] = {};
    bool hitFlash = false;
};
