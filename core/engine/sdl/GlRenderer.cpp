/*
 * Implements the batching renderer declared in GlRenderer.h. init compiles the shader pair, builds
 * a vertex array and buffer laid out as BatchVertex, makes the 1x1 white texture on unit 0 and
 * sizes the CPU batch. Per frame, beginFrame clears and resets the counters, callers fill the
 * spans that append hands out, and flush uploads the used vertices and draws them as triangles in
 * one call. used_, batchTexture_ and batchBlend_ together decide when append must flush first. The
 * free functions at the end report the counters of the renderer set by setGlRenderer, or 0 when
 * none is set.
 */
#include "core/engine/sdl/GlRenderer.h"

#include <algorithm>
#include <ctime>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "core/engine/sdl/GlStats.h"

namespace {

GlRenderer* current = nullptr;

// The attribute offsets in describeVertexLayout and the byte counts in flush both depend on this
// size.
static_assert(sizeof(BatchVertex) == 32);

// Whole triangles only, so a mesh never splits inside a triangle. 36 000 quads fit in three.
constexpr size_t batchCapacity = 3 * 24576;

const char* const vertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 vertexColour;
layout(location = 3) in vec4 multiply;
layout(location = 4) in vec4 add;
layout(location = 5) in vec2 params;
uniform vec2 halfSize;
out vec2 uv;
out vec4 colour;
out vec4 multiplyColour;
out vec4 addColour;
out float transparency;
out float textured;
void main()
{
    gl_Position = vec4(position / halfSize, 0.0, 1.0);
    uv = texCoord;
    colour = vertexColour;
    multiplyColour = multiply;
    addColour = add;
    transparency = params.x;
    textured = params.y;
}
)";

const char* const fragmentShader = R"(#version 330 core
in vec2 uv;
in vec4 colour;
in vec4 multiplyColour;
in vec4 addColour;
in float transparency;
in float textured;
uniform sampler2D image;
out vec4 fragColour;
void main()
{
    vec4 base = mix(colour, texture(image, uv), textured);
    vec4 result = base * multiplyColour + addColour;
    result.a *= transparency;
    fragColour = clamp(result, 0.0, 1.0);
}
)";

// CPU time rather than wall time, so other processes on the machine do not count.
f64 threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<f64>(now.tv_sec) + static_cast<f64>(now.tv_nsec) * 1e-9;
}

// Returns 0 when compilation fails, after printing at most 511 characters of the driver's log.
GLuint compileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "Grainfire: shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// The negated test sends zero, negatives and NaN to 0. Otherwise it rounds to nearest: 0.5 gives
// 127.5 + 0.5, which truncates to 128.
u8 toColourByte(f32 value)
{
    if (!(value > 0)) {
        return 0; // NaN as well
    }
    return value >= 1 ? 255 : static_cast<u8>(value * 255 + 0.5f);
}

GlRenderer* glRenderer()
{
    return current;
}

void setGlRenderer(GlRenderer* renderer)
{
    current = renderer;
}

// Dividing by halfSize in the vertex shader maps logical x in -halfWidth..halfWidth to clip -1..1.
// A 1600-wide picture gives halfWidth 800, and x = 800 lands on the right edge.
bool GlRenderer::init(s32 logicalWidth, s32 logicalHeight)
{
    halfWidth_ = static_cast<f32>(logicalWidth) / 2;
    halfHeight_ = static_cast<f32>(logicalHeight) / 2;
    if (!compileProgram()) {
        return false;
    }
    openFrameLog();
    // The uniforms can only be set while the program is in use. The sampler is pinned to unit 0,
    // which is where flush binds every texture.
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "halfSize"), halfWidth_, halfHeight_);
    glUniform1i(glGetUniformLocation(program_, "image"), 0);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeVertexLayout();

    const u32 white = 0xFFFFFFFF;
    glGenTextures(1, &whiteTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Affects later texture uploads as well, so rows of any byte width upload unpadded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The blend function is set once here; flush only switches blending on or off. Until this
    // resize the batch is empty, and append returns empty spans.
    batch_.resize(batchCapacity);
    return true;
}

bool GlRenderer::compileProgram()
{
    GLuint vertex = compileShader(GL_VERTEX_SHADER, vertexShader);
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentShader);
    // GL ignores a shader name of 0, so deleting both is correct whichever one failed.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Once attached, the shaders are only flagged for deletion. GL frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "Grainfire: shader program does not link\n");
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void GlRenderer::describeVertexLayout()
{
    const GLsizei stride = sizeof(BatchVertex);
    // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is a byte offset into that
    // buffer.
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BatchVertex, u)));
    // GL_BGRA reads the bytes of a little-endian 0xAARRGGBB back as red, green, blue, alpha.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(BatchVertex, colour)));
    const size_t paint = offsetof(BatchVertex, paint);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(paint + offsetof(VertexPaint, multiply)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(paint + offsetof(VertexPaint, add)));
    // Reads transparency and the textured byte after it as params.x and params.y, each normalised
    // to 0..1. This depends on that field order in VertexPaint.
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(paint + offsetof(VertexPaint, transparency)));
}

void GlRenderer::openFrameLog()
{
    const char* path = std::getenv("GRAINFIRE_FRAME_LOG");
    // An unset or empty variable writes no log. The check on frameLog_ stops a second init from
    // opening the file again.
    if (path && *path && !frameLog_) {
        frameLog_ = std::fopen(path, "w");
        if (!frameLog_) {
            std::fprintf(stderr, "GRAINFIRE_FRAME_LOG: cannot write %s\n", path);
        }
    }
}

void GlRenderer::shutdown()
{
    if (frameLog_) {
        std::fclose(frameLog_);
        frameLog_ = nullptr;
    }
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
    // Zeroed names make a second shutdown delete nothing, since GL ignores 0. After the batch is
    // freed, append returns empty spans until init runs again.
    whiteTexture_ = vertexBuffer_ = vertexArray_ = program_ = 0;
    batch_.clear();
    batch_.shrink_to_fit();
    used_ = 0;
}

void GlRenderer::beginFrame(s32 drawableWidth, s32 drawableHeight, const PixelRect& picture,
                            const f32 background[3])
{
    drawCalls_ = 0;
    submitSeconds_ = 0;
    verticesThisFrame_ = 0;
    // The scissor is turned off first so the black clear reaches the whole drawable, bars around
    // the picture included.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // GL counts rows from the bottom; the picture rectangle counts them from the top.
    GLint bottom = drawableHeight - picture.y - picture.height;
    glViewport(picture.x, bottom, picture.width, picture.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(picture.x, bottom, picture.width, picture.height);
    glClearColor(background[0], background[1], background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport stays on the picture rectangle for the frame's draws. The scissor served only
    // the background clear.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::endFrame()
{
    // The pending batch is drawn before the count is recorded, so the last frame's figure includes
    // it.
    flush();
    drawCallsLastFrame_ = drawCalls_;
    if (frameLog_) {
        std::fprintf(frameLog_, "%zu vertices in %d draw calls\n", verticesThisFrame_, drawCalls_);
        // Flushed every frame so a reader sees each line while the program still runs.
        std::fflush(frameLog_);
    }
}

std::span<BatchVertex> GlRenderer::append(size_t count, GLuint texture, bool blend)
{
    // A draw that samples no texture fits any batch; the first textured draw names the batch's.
    bool textureClash = texture != 0 && batchTexture_ != 0 && texture != batchTexture_;
    // Clamping count means an oversized request forces a flush only when vertices are pending.
    // Then it gets a whole batch. Example with 73 728 slots: used_ 70 000 and count 6 000 flush
    // first. With used_ 0, count 100 000 returns 73 728 vertices.
    bool full = used_ + std::min(count, batch_.size()) > batch_.size();
    if (used_ > 0 && (textureClash || blend != batchBlend_ || full)) {
        flush();
    }
    if (texture != 0) {
        batchTexture_ = texture;
    }
    batchBlend_ = blend;
    // After a flush this equals count unless count exceeds the capacity.
    size_t taken = std::min(count, batch_.size() - used_);
    std::span<BatchVertex> out(batch_.data() + used_, taken);
    used_ += taken;
    return out;
}

void GlRenderer::flush()
{
    if (used_ > 0) {
        f64 start = threadCpuSeconds();
        // Batches that sample nothing bind the white texture. The textured byte of 0 then makes
        // the shader ignore it.
        glBindTexture(GL_TEXTURE_2D, batchTexture_ ? batchTexture_ : whiteTexture_);
        if (batchBlend_) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        // Uploads exactly the used vertices into a fresh store each flush, rather than the whole
        // capacity.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(used_ * sizeof(BatchVertex)),
                     batch_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(used_));
        ++drawCalls_;
        verticesThisFrame_ += used_;
        submitSeconds_ += threadCpuSeconds() - start;
    }
    // Reset even when nothing was drawn, so the next textured append names the batch's texture.
    used_ = 0;
    batchTexture_ = 0;
}

void GlRenderer::releaseTexture(GLuint texture)
{
    // Pending vertices with other textures stay batched; only a batch that samples this texture is
    // drawn now.
    if (used_ > 0 && texture == batchTexture_) {
        flush();
    }
}

int glDrawCallsThisFrame()
{
    return current ? current->drawCallsThisFrame() : 0;
}

int glDrawCallsLastFrame()
{
    return current ? current->drawCallsLastFrame() : 0;
}

f64 glSubmitSecondsThisFrame()
{
    return current ? current->submitSecondsThisFrame() : 0;
}

f64 glThreadCpuSeconds()
{
    return threadCpuSeconds();
}

void glFlushBatch()
{
    if (current) {
        current->flush();
    }
}
