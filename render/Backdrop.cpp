#include "render/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/engine/WindowSize.h"
#include "render/Camera.h"
#include "render/Renderer.h"

namespace {

// How far the backdrop moves for each pixel the camera moves: far rock moves little.
constexpr float parallax = 0.35f;
constexpr uint32_t seed = 0x6A1F3u;

uint32_t hashLattice(int x, int y, uint32_t salt)
{
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 salt * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

float latticeValue(int x, int y, uint32_t salt)
{
    return static_cast<float>(hashLattice(x, y, salt) & 0xFFFFu) / 65535.0f;
}

float smooth(float t)
{
    return t * t * (3 - 2 * t);
}

// Smooth noise in [0, 1] with one lattice point per unit.
float valueNoise(float x, float y, uint32_t salt)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = smooth(x - static_cast<float>(x0));
    const float ty = smooth(y - static_cast<float>(y0));
    const float top = std::lerp(latticeValue(x0, y0, salt), latticeValue(x0 + 1, y0, salt), tx);
    const float bottom =
        std::lerp(latticeValue(x0, y0 + 1, salt), latticeValue(x0 + 1, y0 + 1, salt), tx);
    return std::lerp(top, bottom, ty);
}

// Several octaves, each half the size and half the weight of the one before.
float layeredNoise(float x, float y, int octaves, uint32_t salt)
{
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * valueNoise(x, y, salt + static_cast<uint32_t>(octave));
        total += weight;
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    return sum / total;
}

// The brightness of the rock at texel (x, y), 0 to 1: a far wall of cracked rock with nearer
// outcrops hanging from the ceiling and rising from the floor, darker towards the middle.
float rockShade(int x, int y)
{
    const float u = static_cast<float>(x) / Backdrop::texelsWide;
    const float v = static_cast<float>(y) / Backdrop::texelsHigh; // 0 at the top
    const float wall = layeredNoise(u * 9, v * 6, 5, seed);
    const float ridge = 1 - std::abs(2 * layeredNoise(u * 5, v * 4, 4, seed + 17) - 1);
    float shade = 0.35f + 0.35f * wall + 0.3f * std::pow(ridge, 6.0f);
    // Stalactites and mounds: a wavy edge along the top and the bottom, nearer and so brighter.
    const float ceiling = 0.12f + 0.16f * layeredNoise(u * 14, 0.5f, 3, seed + 31);
    const float floor = 0.86f - 0.14f * layeredNoise(u * 10, 2.5f, 3, seed + 43);
    if (v < ceiling || v > floor) {
        shade = 0.55f + 0.35f * layeredNoise(u * 20, v * 20, 3, seed + 59);
    }
    const float fromCentre = std::hypot(u - 0.5f, (v - 0.5f) * 0.8f);
    return shade * (0.75f + 0.5f * std::min(fromCentre, 0.5f));
}

} // namespace

std::vector<u8> Backdrop::generatePixels()
{
    // A cold blue-grey at its brightest, far below the stone of the world.
    constexpr float red = 38, green = 40, blue = 52;
    std::vector<u8> pixels(static_cast<size_t>(texelsWide) * texelsHigh * 4);
    u8* out = pixels.data();
    for (int y = 0; y < texelsHigh; ++y) {
        for (int x = 0; x < texelsWide; ++x) {
            const float shade = std::clamp(rockShade(x, y), 0.0f, 1.0f);
            out[0] = static_cast<u8>(red * shade);
            out[1] = static_cast<u8>(green * shade);
            out[2] = static_cast<u8>(blue * shade);
            out[3] = 255;
            out += 4;
        }
    }
    return pixels;
}

void Backdrop::load()
{
    unload();
    // Made once a run: every level load and restart would otherwise wait for the noise again.
    static const std::vector<u8> pixels = generatePixels();
    texture = AEGfxTextureLoadFromMemory(pixels.data(), texelsWide, texelsHigh);
}

void Backdrop::unload()
{
    AEGfxTextureUnload(texture);
    texture = nullptr;
}

void Backdrop::draw() const
{
    drawAt(0, 0, window::width, window::height);
}

// The world moves on the screen by the camera's whole travel, the backdrop by a share of it.
void Backdrop::drawBehindWorld(const Camera& camera, float widthPx, float heightPx,
                               float edgePx) const
{
    const float zoom = camera.getZoom();
    const AEVec2 travel{camera.getPositionX() - camera.getOrigin().x,
                        camera.getPositionY() - camera.getOrigin().y};
    const float lag = edgePx * zoom;
    const float lagX = std::clamp(travel.x * zoom * (1 - parallax), -lag, lag);
    const float lagY = std::clamp(travel.y * zoom * (1 - parallax), -lag, lag);
    drawAt(-travel.x * zoom + lagX, -travel.y * zoom + lagY, widthPx * zoom, heightPx * zoom);
}

void Backdrop::drawAt(float x, float y, float width, float height) const
{
    if (texture) {
        Renderer::instance().drawTexture(texture, x, y, width, height);
    }
}
