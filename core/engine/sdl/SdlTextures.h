// Textures of the GL backend: what an AEGfxTexture handle holds, and the pool that lets a texture
// unloaded and loaded again at the same size keep its GL object.
#pragma once

#include <epoxy/gl.h>

#include "core/engine/AETypes.h"

struct AEGfxTexture {
    GLuint name;
    u32 width;
    u32 height;
};

enum class TextureFilter { Nearest, Linear };

// pixels: width * height RGBA texels, first row at the top. Null without a GL context or when the
// size is not one GL can hold.
AEGfxTexture* createTexture(const u8* pixels, u32 width, u32 height, TextureFilter filter);
// Pending draws that sample it are drawn first; its GL object goes back to the pool.
void releaseTexture(AEGfxTexture* texture);
// Deletes every texture and the pool; at exit, while the context is still current.
void releaseAllTextures();
