// Meshes, render state, textures and text.
#pragma once

#include "AEMath.h"
#include "AETypes.h"

struct AEGfxVertexList;
struct AEGfxTexture;

enum { AE_GFX_MDM_TRIANGLES = 3 };
enum { AE_GFX_RM_COLOR = 1, AE_GFX_RM_TEXTURE = 2 };
enum { AE_GFX_BM_NONE = 0, AE_GFX_BM_BLEND = 1 };

void AEGfxMeshStart();
// Colours are packed 0xAARRGGBB.
void AEGfxTriAdd(f32 x0, f32 y0, u32 c0, f32 u0, f32 v0, f32 x1, f32 y1, u32 c1, f32 u1, f32 v1,
                 f32 x2, f32 y2, u32 c2, f32 u2, f32 v2);
// Null when no triangle was added.
AEGfxVertexList* AEGfxMeshEnd();
void AEGfxMeshDraw(AEGfxVertexList* mesh, s32 drawMode);
void AEGfxMeshFree(AEGfxVertexList* mesh);

void AEGfxSetBackgroundColor(f32 r, f32 g, f32 b);
void AEGfxSetRenderMode(s32 mode);
void AEGfxSetBlendMode(s32 mode);
void AEGfxSetTransparency(f32 alpha);
void AEGfxSetColorToMultiply(f32 r, f32 g, f32 b, f32 a);
void AEGfxSetColorToAdd(f32 r, f32 g, f32 b, f32 a);
// The transform maps mesh coordinates to screen pixels (origin at the window centre, y up).
void AEGfxSetTransform(const f32 transform[3][3]);

// Null when the file is missing or not a readable image.
AEGfxTexture* AEGfxTextureLoad(const char* path);
// pixels: width * height RGBA texels, first row at the top of the image.
AEGfxTexture* AEGfxTextureLoadFromMemory(const u8* pixels, u32 width, u32 height);
// Overwrites rowCount rows of a texture, from row firstRow (counted from the top) down, with as
// many rows of RGBA texels; the part past the texture's last row is left out.
void AEGfxTextureUpdateRows(AEGfxTexture* texture, const u8* rows, u32 firstRow, u32 rowCount);
void AEGfxTextureSet(AEGfxTexture* texture, f32 offsetU, f32 offsetV);
// Accepts null.
void AEGfxTextureUnload(AEGfxTexture* texture);

// Returns -1 when the font cannot be loaded.
s8 AEGfxCreateFont(const char* path, s32 pixelSize);
void AEGfxDestroyFont(s8 font);
// (x, y): the left end of the text's baseline in normalised window coordinates (-1..1, y up).
void AEGfxPrint(s8 font, const char* text, f32 x, f32 y, f32 scale, f32 r, f32 g, f32 b, f32 a);
// Width and height of the printed text in normalised window units (the height is the font's
// ascent, so text printed at y - height / 2 sits centred on y).
void AEGfxGetPrintSize(s8 font, const char* text, f32 scale, f32* width, f32* height);
