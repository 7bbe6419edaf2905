// The batching OpenGL renderer: every draw lands in one streaming vertex buffer, and only a change
// of texture or blend mode, a full buffer or the end of the frame issues a GL draw call.
#pragma once

#include <epoxy/gl.h>

#include <cstdio>
#include <span>
#include <vector>

#include "core/engine/AETypes.h"
#include "core/engine/Letterbox.h"
#include "core/engine/WindowSize.h"

// What a draw does to its vertices' colours, as the shader reads it: bytes 0..255 for 0..1. The
// game's colours all lie in 0..1, and bytes keep the vertex at 32 bytes, which both the batching and
// a software rasteriser's vertex fetch feel.
struct VertexPaint {
    u8 multiply[4];
    u8 add[4];
    u8 transparency;
    u8 textured; // 255 samples the texture, 0 takes the vertex colour
    u8 unused[2];
};

struct BatchVertex {
    f32 x, y; // logical pixels, origin at the centre, y up
    f32 u, v; // v = 0 is the top row of the image
    u32 colour; // 0xAARRGGBB
    VertexPaint paint;
};

// 0..1 to 0..255, clamped.
u8 toColourByte(f32 value);

class GlRenderer {
public:
    // Compiles the shader and sets up the buffers; false (with a line on stderr) when GL fails.
    bool init(s32 logicalWidth, s32 logicalHeight);
    void shutdown();

    // Clears the whole drawable to black and the picture area to the background colour.
    void beginFrame(s32 drawableWidth, s32 drawableHeight, const PixelRect& picture,
                    const f32 background[3]);
    void endFrame();

    // Room for `count` vertices drawn with this texture (0: none sampled) and blend mode, flushing
    // first when the batch cannot take them. Only more than a whole batch holds comes back short:
    // the caller asks again for the rest.
    std::span<BatchVertex> append(size_t count, GLuint texture, bool blend);
    void flush();
    // Call before a texture is deleted or overwritten: pending vertices that sample it are drawn.
    void releaseTexture(GLuint texture);

    // A 1x1 white texture: what a textured draw without a texture samples.
    GLuint whiteTexture() const { return whiteTexture_; }
    f32 halfWidth() const { return halfWidth_; }
    f32 halfHeight() const { return halfHeight_; }
    int drawCallsThisFrame() const { return drawCalls_; }
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    // CPU time this thread spent handing batches to GL in this frame (with a software driver, most
    // of the frame).
    f64 submitSecondsThisFrame() const { return submitSeconds_; }

private:
    // With GRAINFIRE_FRAME_LOG naming a file, every finished frame adds a line there: "<vertices>
    // vertices in <calls> draw calls". The end-to-end tests read what the real backend drew from
    // it, as the unit tests read the headless backend's records; without the variable nothing is
    // written.
    void openFrameLog();
    bool compileProgram();
    void describeVertexLayout();

    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint whiteTexture_ = 0;
    std::vector<BatchVertex> batch_;
    size_t used_ = 0;
    GLuint batchTexture_ = 0;
    bool batchBlend_ = false;
    f32 halfWidth_ = window::width / 2.0f;
    f32 halfHeight_ = window::height / 2.0f;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    f64 submitSeconds_ = 0;
    size_t verticesThisFrame_ = 0;
    std::FILE* frameLog_ = nullptr;
};

// The renderer of the open window; null before AESysInit and after AESysExit.
GlRenderer* glRenderer();
void setGlRenderer(GlRenderer* renderer);
