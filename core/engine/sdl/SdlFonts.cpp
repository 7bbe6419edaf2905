/*
 * Loads TrueType files with stb_truetype, packs each font's printable ASCII glyphs into one GL
 * texture, and draws strings as textured quads appended to the shared GL renderer's batch. Fonts
 * live in a registry under small ids. AEGfxCreateFont builds a font through makeFont, which reads
 * the file, initialises stb, picks the scale and packs the atlas. AEGfxPrint and AEGfxGetPrintSize
 * look the font up and walk the string, moving a pen by each character's advance. A font can only
 * be created once the renderer exists, and every font owns an atlas texture, so all of them must
 * be released while that renderer is still up.
 */
#include "core/engine/sdl/SdlFonts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include <stb_truetype.h>

#include "core/engine/AEGraphics.h"
#include "core/engine/AEPath.h"
#include "core/engine/FontRegistry.h"
#include "core/engine/sdl/GlRenderer.h"
#include "core/engine/sdl/SdlTextures.h"

namespace {

constexpr int firstGlyph = 32;
constexpr int glyphCount = 95; // printable ASCII, 32..126
// Atlas sides tried are 256, 512, 1024, 2048 and 4096: each try doubles the last.
constexpr int smallestAtlas = 256;
constexpr int largestAtlas = 4096;

using FontFile = std::shared_ptr<const std::vector<unsigned char>>;

struct Font {
    // stb_truetype's fontinfo points into these bytes rather than copying them, so they must live
    // as long as info does; the Font holds both.
    FontFile data;
    stbtt_fontinfo info{};
    // Turns font units into pixels at the requested pixel height; ascent and advances are in font
    // units and are multiplied by it.
    f32 pixelScale = 0;
    int ascent = 0;
    // Each glyph's place in the atlas and its offsets from the pen, indexed by character code
    // minus firstGlyph.
    stbtt_packedchar glyphs[glyphCount]{};
    int atlasSize = 0;
    AEGfxTexture* atlas = nullptr;
};

FontRegistry<Font> fonts;

const Font* findFont(s8 font)
{
    return fonts.find(font);
}

FontFile readFontFile(const std::string& native)
{
    // Opening at the end makes tellg the file size, which sizes the buffer before seeking back; an
    // empty file or a short read gives null.
    std::ifstream file(native, std::ios::binary | std::ios::ate);
    if (!file) {
        return nullptr;
    }
    auto data = std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    if (data->empty() || !file.read(reinterpret_cast<char*>(data->data()),
                                    static_cast<std::streamsize>(data->size()))) {
        return nullptr;
    }
    return data;
}

// Packs the glyphs into the smallest square atlas they fit and uploads it white, with the glyph
// coverage as alpha, so the print colour multiplies straight onto it.
bool buildAtlas(Font& font, s32 pixelSize)
{
    // Each try packs into a fresh, zeroed coverage buffer with tightly packed rows and one pixel
    // of padding between glyphs, so linear filtering does not bleed neighbours in. When the glyphs
    // do not fit, PackFontRange returns 0 and the next, doubled side is tried, overwriting glyphs.
    // If they do not fit even at 4096, the font is rejected.
    for (int size = smallestAtlas; size <= largestAtlas; size *= 2) {
        std::vector<unsigned char> coverage(static_cast<size_t>(size) * size);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, coverage.data(), size, size, 0, 1, nullptr)) {
            return false;
        }
        int packed = stbtt_PackFontRange(&context, font.data->data(), 0,
                                         static_cast<float>(pixelSize), firstGlyph, glyphCount,
                                         font.glyphs);
        stbtt_PackEnd(&context);
        if (!packed) {
            continue;
        }
        // Coverage 128, for example, becomes 0x80FFFFFF.
        std::vector<u32> pixels(coverage.size());
        for (size_t i = 0; i < coverage.size(); ++i) {
            pixels[i] = 0x00FFFFFFu | static_cast<u32>(coverage[i]) << 24; // bytes R G B A
        }
        font.atlasSize = size;
        // Text is drawn at any scale and then scaled again into the window: smooth it.
        font.atlas = createTexture(reinterpret_cast<const u8*>(pixels.data()), size, size,
                                   TextureFilter::Linear);
        return font.atlas != nullptr;
    }
    return false;
}

f32 advanceWidth(const Font& font, unsigned char c)
{
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&font.info, c, &advance, &bearing);
    // Advances come in font units: with pixelScale 0.02, an advance of 1000 units is 20 pixels at
    // scale 1.
    return advance * font.pixelScale;
}

void addGlyphQuad(std::span<BatchVertex> out, const stbtt_packedchar& glyph, f32 penX,
                  f32 baseline, f32 scale, f32 atlasSize, const VertexPaint& paint)
{
    // Glyph offsets are y down from the baseline; the screen is y up.
    f32 left = penX + glyph.xoff * scale;
    f32 right = penX + glyph.xoff2 * scale;
    // For example, yoff -12 at scale 2 on baseline 100 puts the top at 124.
    f32 top = baseline - glyph.yoff * scale;
    f32 bottom = baseline - glyph.yoff2 * scale;
    f32 u0 = glyph.x0 / atlasSize;
    f32 u1 = glyph.x1 / atlasSize;
    f32 v0 = glyph.y0 / atlasSize;
    f32 v1 = glyph.y1 / atlasSize;
    // Two triangles share the bottom-left to top-right diagonal. The vertex colour is white, so
    // only the paint's multiply colour tints the glyph.
    const BatchVertex corners[6] = {
        {left, bottom, u0, v1, 0xFFFFFFFF, paint},  {right, bottom, u1, v1, 0xFFFFFFFF, paint},
        {right, top, u1, v0, 0xFFFFFFFF, paint},    {left, bottom, u0, v1, 0xFFFFFFFF, paint},
        {right, top, u1, v0, 0xFFFFFFFF, paint},    {left, top, u0, v0, 0xFFFFFFFF, paint},
    };
    std::copy(std::begin(corners), std::end(corners), out.begin());
}

// Builds the font and its atlas; null when the file cannot be read or packed.
std::unique_ptr<Font> makeFont(const std::string& native, s32 pixelSize)
{
    auto font = std::make_unique<Font>();
    font->data = readFontFile(native);
    if (!font->data || !stbtt_InitFont(&font->info, font->data->data(), 0)) {
        return nullptr;
    }
    // ScaleForPixelHeight fits ascent minus descent into pixelSize.
    font->pixelScale = stbtt_ScaleForPixelHeight(&font->info, static_cast<float>(pixelSize));
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &font->ascent, &descent, &lineGap);
    // On a failed atlas the unique_ptr frees the Font and its file bytes.
    return buildAtlas(*font, pixelSize) ? std::move(font) : nullptr;
}

} // namespace

void releaseAllFonts()
{
    // Each atlas texture is released before the registry entries go.
    fonts.forEachFont([](const Font& font) { releaseTexture(font.atlas); });
    fonts.clear();
}

s8 AEGfxCreateFont(const char* path, s32 pixelSize)
{
    // Without a renderer there is nowhere to upload an atlas, so -1 comes back and nothing is
    // built; a zero or negative size does the same.
    if (!glRenderer() || !path || pixelSize <= 0) {
        return -1;
    }
    std::string native = AENativePath(path);
    // The builder captures native and pixelSize by reference and is handed to acquire together
    // with the same path and size.
    return fonts.acquire(native, pixelSize, [&] { return makeFont(native, pixelSize); });
}

void AEGfxDestroyFont(s8 font)
{
    fonts.release(font);
}

void AEGfxPrint(s8 font, const char* text, f32 x, f32 y, f32 scale, f32 r, f32 g, f32 b, f32 a)
{
    const Font* found = findFont(font);
    GlRenderer* renderer = glRenderer();
    // An unknown id, null text or no renderer prints nothing.
    if (!found || !text || !renderer) {
        return;
    }
    // The atlas is white with the glyph coverage as alpha: the colour multiplies onto it.
    const VertexPaint paint{{toColourByte(r), toColourByte(g), toColourByte(b), toColourByte(a)},
                            {0, 0, 0, 0}, 255, 255, {}};

    // The pen starts at x and y multiplied by the renderer's half width and half height.
    f32 penX = x * renderer->halfWidth();
    f32 baseline = y * renderer->halfHeight();
    for (const char* c = text; *c; ++c) {
        unsigned char code = static_cast<unsigned char>(*c);
        // Going through unsigned char keeps bytes above 127 positive: 200 gives index 168, out of
        // range, rather than a negative index.
        int index = code - firstGlyph;
        const bool drawable = index >= 0 && index < glyphCount;
        // An empty glyph box, such as the space, gets no quad but still moves the pen. Characters
        // outside the packed range also move it, by their advance from the font.
        if (drawable && found->glyphs[index].x1 > found->glyphs[index].x0) {
            // Each glyph appends six vertices with the atlas texture and blending on, so the
            // coverage alpha blends over what is already drawn.
            std::span<BatchVertex> out = renderer->append(6, found->atlas->name, AE_GFX_BM_BLEND);
            addGlyphQuad(out, found->glyphs[index], penX, baseline, scale,
                         static_cast<f32>(found->atlasSize), paint);
        }
        penX += advanceWidth(*found, code) * scale;
    }
}

void AEGfxGetPrintSize(s8 font, const char* text, f32 scale, f32* width, f32* height)
{
    const Font* found = findFont(font);
    // A missing font or null text reports 0 by 0. Otherwise the width sums the same advances
    // AEGfxPrint moves the pen by, and the height uses only the ascent, so descenders are not
    // counted.
    if (!found || !text) {
        *width = 0;
        *height = 0;
        return;
    }
    f32 pixels = 0;
    for (const char* c = text; *c; ++c) {
        pixels += advanceWidth(*found, static_cast<unsigned char>(*c));
    }
    *width = pixels * scale / 720.0f;
    *height = found->ascent * found->pixelScale * scale / 450.0f;
}
