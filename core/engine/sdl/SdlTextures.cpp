/*
 * Keeps the GL textures the engine hands out. createTexture uploads RGBA pixels into a GL object,
 * reusing a pooled spare of the same size when there is one, and stores the handle in
 * liveTextures, which owns it. releaseTexture lets the renderer finish draws that sample the
 * texture, then parks its GL object in the pool, deleting the oldest spare once there are more
 * than poolCapacity. The AEGfx loaders decode a PNG or take raw pixels and go through
 * createTexture, and releaseAllTextures empties both containers.
 */
#include "core/engine/sdl/SdlTextures.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include <stb_image.h>

#include "core/engine/AEGraphics.h"
#include "core/engine/AEPath.h"
#include "core/engine/sdl/GlRenderer.h"
#include "core/engine/sdl/GlStats.h"

namespace {

// A world texture is replaced every frame; a few spare objects per size cover that and a sprite
// sheet or two without holding on to much memory.
constexpr size_t poolCapacity = 8;

struct PooledTexture {
    GLuint name;
    u32 width;
    u32 height;
};

// Keyed by the handle's own address, so a lookup tells whether a pointer came from createTexture
// and has not been released yet.
std::unordered_map<AEGfxTexture*, std::unique_ptr<AEGfxTexture>> liveTextures;
// The oldest spare is at the front, and that is the one deleted when the pool overflows.
std::deque<PooledTexture> pool;

// Takes the first spare of exactly this size. 0 means there is none, which works because
// glGenTextures never returns 0 as a name.
GLuint takeFromPool(u32 width, u32 height)
{
    auto it = std::find_if(pool.begin(), pool.end(), [&](const PooledTexture& spare) {
        return spare.width == width && spare.height == height;
    });
    if (it == pool.end()) {
        return 0;
    }
    GLuint name = it->name;
    pool.erase(it);
    return name;
}

void setFilter(TextureFilter filter)
{
    GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

} // namespace

AEGfxTexture* createTexture(const u8* pixels, u32 width, u32 height, TextureFilter filter)
{
    if (!glRenderer() || !pixels || width == 0 || height == 0) {
        return nullptr;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > static_cast<u32>(maxSize) || height > static_cast<u32>(maxSize)) {
        return nullptr;
    }
    GLuint name = takeFromPool(width, height);
    GLsizei w = static_cast<GLsizei>(width);
    GLsizei h = static_cast<GLsizei>(height);
    // A pooled object already has storage of this size and its wrap modes, so only its texels are
    // replaced. The filter is set on both paths because a spare keeps whatever filter its last
    // owner used.
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    setFilter(filter);
    auto texture = std::make_unique<AEGfxTexture>(AEGfxTexture{name, width, height});
    AEGfxTexture* handle = texture.get();
    liveTextures.emplace(handle, std::move(texture));
    return handle;
}

void releaseTexture(AEGfxTexture* texture)
{
    auto it = liveTextures.find(texture);
    if (it == liveTextures.end()) {
        return; // null, or already unloaded
    }
    if (GlRenderer* renderer = glRenderer()) {
        renderer->releaseTexture(texture->name);
        // With poolCapacity 8, the ninth spare raises the count to 9, so the front one is deleted.
        pool.push_back({texture->name, texture->width, texture->height});
        if (pool.size() > poolCapacity) {
            glDeleteTextures(1, &pool.front().name);
            pool.pop_front();
        }
    }
    liveTextures.erase(it);
}

void releaseAllTextures()
{
    for (const auto& [handle, texture] : liveTextures) {
        glDeleteTextures(1, &texture->name);
    }
    liveTextures.clear();
    for (const PooledTexture& spare : pool) {
        glDeleteTextures(1, &spare.name);
    }
    pool.clear();
}

AEGfxTexture* AEGfxTextureLoad(const char* path)
{
    if (!path) {
        return nullptr;
    }
    std::string native = AENativePath(path);
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* data = stbi_load(native.c_str(), &width, &height, &channels, 4);
    if (!data) {
        return nullptr;
    }
    // createTexture has uploaded the pixels by the time it returns, so the decoded copy is freed
    // whether or not it succeeded. Asking stbi_load for 4 channels gives RGBA whatever the file
    // holds.
    AEGfxTexture* texture = createTexture(data, static_cast<u32>(width), static_cast<u32>(height),
                                          TextureFilter::Nearest);
    stbi_image_free(data);
    return texture;
}

AEGfxTexture* AEGfxTextureLoadFromMemory(const u8* pixels, u32 width, u32 height)
{
    return createTexture(pixels, width, height, TextureFilter::Nearest);
}

void AEGfxTextureUpdateRows(AEGfxTexture* texture, const u8* rows, u32 firstRow, u32 rowCount)
{
    GlRenderer* renderer = glRenderer();
    if (!renderer || !rows || liveTextures.find(texture) == liveTextures.end() ||
        firstRow >= texture->height) {
        return;
    }
    renderer->releaseTexture(texture->name); // what was drawn with the old rows shows them
    glBindTexture(GL_TEXTURE_2D, texture->name);
    // Rows past the bottom are cut off: with height 150, firstRow 140 and rowCount 20, min(20, 10)
    // = 10 rows are read from rows, each width * 4 bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(firstRow),
                    static_cast<GLsizei>(texture->width),
                    static_cast<GLsizei>(std::min(rowCount, texture->height - firstRow)), GL_RGBA,
                    GL_UNSIGNED_BYTE, rows);
}

u32 glTextureName(const AEGfxTexture* texture)
{
    return texture ? texture->name : 0;
}
