#include "scenes/LightMap.h"

#include <algorithm>
#include <cmath>

#include "render/Camera.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/Wood.h"

namespace {

constexpr int mostTexelsAcross = 240;
// Each spreading pass averages this many texels either side; two passes in each direction give a
// soft falloff over about ten cells.
constexpr int spreadReach = 5;
constexpr int spreadPasses = 2;
// How quickly gathered light saturates, and how much of the colour below the brightest light still
// shows through.
constexpr float gain = 7.0f;
constexpr float strongest = 0.55f;
// A glowing cell shows its own grain: its light falls on what is around it, barely on itself.
constexpr float onEmitter = 0.25f;
constexpr size_t mostBurningCells = 256;

constexpr float lavaRed = 1.0f, lavaGreen = 0.42f, lavaBlue = 0.08f;
constexpr float fireRed = 1.0f, fireGreen = 0.55f, fireBlue = 0.15f;
constexpr float chargeRed = 0.35f, chargeGreen = 0.75f, chargeBlue = 1.0f;
constexpr float lavaLight = 1.0f;
constexpr float fireLight = 1.6f; // a flame is small: it shines harder than a cell of lava
constexpr float chargeLight = 0.5f;

bool inRange(int index, palette::Range range)
{
    return index >= range.first && index <= range.last;
}

bool isBurningWood(const Element* element)
{
    return element && element->type == ElementType::Wood &&
           static_cast<const Wood*>(element)->isBurning();
}

} // namespace

void LightMap::Box::include(int x, int y)
{
    include(Box{x, y, x, y});
}

void LightMap::Box::include(const Box& other)
{
    if (other.empty()) {
        return;
    }
    *this = empty() ? other
                    : Box{std::min(left, other.left), std::min(bottom, other.bottom),
                          std::max(right, other.right), std::max(top, other.top)};
}

void LightMap::load(int columns, int rows)
{
    unload();
    block = (columns + mostTexelsAcross - 1) / mostTexelsAcross;
    wide = (columns + block - 1) / block;
    high = (rows + block - 1) / block;
    lights.assign(static_cast<size_t>(wide) * high, Light{});
    emitting.assign(lights.size(), 0);
    pixels.assign(lights.size() * 4, 0);
    lit = Box{};
    shown = Box{};
    texture =
        AEGfxTextureLoadFromMemory(pixels.data(), static_cast<u32>(wide), static_cast<u32>(high));
}

void LightMap::unload()
{
    AEGfxTextureUnload(texture);
    texture = nullptr;
    burning.clear();
}

void LightMap::build(const CellularMatrix& grid, const CellParticleSystem& flying,
                     const std::vector<Glow>& glows)
{
    clear(lit);
    lit = Box{};
    burning.clear();
    gatherCells(grid);
    gatherParticles(grid, flying);
    spread();
    for (const Glow& glow : glows) {
        addGlow(glow, static_cast<float>(grid.getCellSize()));
    }
    writePixels();
}

void LightMap::clear(const Box& box)
{
    for (int y = box.bottom; y <= box.top; ++y) {
        const size_t row = static_cast<size_t>(y) * wide;
        std::fill(lights.begin() + row + box.left, lights.begin() + row + box.right + 1, Light{});
        std::fill(emitting.begin() + row + box.left, emitting.begin() + row + box.right + 1, 0);
    }
}

void LightMap::emit(int x, int y, const Light& light)
{
    lit.include(x / block, y / block);
    emitting[static_cast<size_t>(y / block) * wide + x / block] = 1;
    Light& texel = at(x / block, y / block);
    texel.red += light.red;
    texel.green += light.green;
    texel.blue += light.blue;
}

// Burning wood shares its colour with sand, so only for that colour is the cell itself asked.
void LightMap::gatherCells(const CellularMatrix& grid)
{
    const Light lava{lavaRed * lavaLight, lavaGreen * lavaLight, lavaBlue * lavaLight};
    const Light fire{fireRed * fireLight, fireGreen * fireLight, fireBlue * fireLight};
    const Light charge{chargeRed * chargeLight, chargeGreen * chargeLight,
                       chargeBlue * chargeLight};
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const int colour = grid.getColourIndex(x, y);
            if (inRange(colour, palette::lava)) {
                emit(x, y, lava);
            } else if (inRange(colour, palette::chargedWater)) {
                emit(x, y, charge);
            } else if (colour == Wood::burningColour && isBurningWood(grid.getElement(x, y))) {
                emit(x, y, fire);
                if (burning.size() < mostBurningCells) {
                    const float cellPx = static_cast<float>(grid.getCellSize());
                    burning.push_back(
                        {static_cast<float>(x) * cellPx, static_cast<float>(y) * cellPx});
                }
            }
        }
    }
}

void LightMap::gatherParticles(const CellularMatrix& grid, const CellParticleSystem& flying)
{
    const Light lava{lavaRed * lavaLight, lavaGreen * lavaLight, lavaBlue * lavaLight};
    for (const CellParticle* particle : flying.getParticles()) {
        if (grid.inBounds(particle->x, particle->y) &&
            particle->element->type == ElementType::Lava) {
            emit(particle->x, particle->y, lava);
        }
    }
}

// Each pass carries the light spreadReach texels further, so the lit box grows by as much; past
// it everything is dark, which the spreading along a line takes its ends to be.
void LightMap::spread()
{
    if (lit.empty()) {
        return;
    }
    line.resize(static_cast<size_t>(std::max(wide, high)));
    for (int pass = 0; pass < spreadPasses; ++pass) {
        lit.left = std::max(0, lit.left - spreadReach);
        lit.right = std::min(wide - 1, lit.right + spreadReach);
        for (int y = lit.bottom; y <= lit.top; ++y) {
            spreadLine(&at(lit.left, y), lit.right - lit.left + 1, 1);
        }
        lit.bottom = std::max(0, lit.bottom - spreadReach);
        lit.top = std::min(high - 1, lit.top + spreadReach);
        for (int x = lit.left; x <= lit.right; ++x) {
            spreadLine(&at(x, lit.bottom), lit.top - lit.bottom + 1, wide);
        }
    }
}

// A running box average along one row or column; past the ends counts as dark. A dark line stays
// dark: between pools of lava most are.
void LightMap::spreadLine(Light* first, int count, int stride)
{
    float total = 0;
    for (int i = 0; i < count; ++i) {
        const Light& light = first[static_cast<size_t>(i) * stride];
        line[static_cast<size_t>(i)] = light;
        total += light.red + light.green + light.blue;
    }
    if (total <= 0) {
        return;
    }
    float red = 0, green = 0, blue = 0;
    const auto add = [&](int i, float sign) {
        const Light& light = line[static_cast<size_t>(i)];
        red += sign * light.red;
        green += sign * light.green;
        blue += sign * light.blue;
    };
    for (int i = 0; i < std::min(spreadReach, count); ++i) {
        add(i, 1);
    }
    constexpr float share = 1.0f / (2 * spreadReach + 1);
    for (int i = 0; i < count; ++i) {
        if (i + spreadReach < count) {
            add(i + spreadReach, 1);
        }
        if (i > spreadReach) {
            add(i - spreadReach - 1, -1);
        }
        first[static_cast<size_t>(i) * stride] = {std::max(red, 0.0f) * share,
                                                  std::max(green, 0.0f) * share,
                                                  std::max(blue, 0.0f) * share};
    }
}

// A glow is added after the spreading: its own falloff reaches as far as its radius.
void LightMap::addGlow(const Glow& glow, float cellPx)
{
    const float texelPx = cellPx * static_cast<float>(block);
    // Cell k is drawn centred on pixel k * cellPx.
    const float centreX = (glow.position.x + cellPx / 2) / texelPx;
    const float centreY = (glow.position.y + cellPx / 2) / texelPx;
    const float reach = glow.radius / texelPx;
    const int left = std::max(0, static_cast<int>(centreX - reach));
    const int right = std::min(wide - 1, static_cast<int>(centreX + reach) + 1);
    const int bottom = std::max(0, static_cast<int>(centreY - reach));
    const int top = std::min(high - 1, static_cast<int>(centreY + reach) + 1);
    lit.include(Box{left, bottom, right, top});
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - centreX,
                                              static_cast<float>(y) + 0.5f - centreY);
            if (distance >= reach) {
                continue;
            }
            const float falloff = (1 - distance / reach) * (1 - distance / reach);
            Light& texel = at(x, y);
            texel.red += glow.red * falloff;
            texel.green += glow.green * falloff;
            texel.blue += glow.blue * falloff;
        }
    }
}

// Each texel carries the light's hue at full brightness and its strength as coverage, so the light
// tints and brightens what lies below it. Only the texels lit now or at the last build can change,
// and only their rows are sent to the texture.
void LightMap::writePixels()
{
    Box changed = shown;
    changed.include(lit);
    shown = lit;
    if (changed.empty()) {
        return;
    }
    for (int y = changed.bottom; y <= changed.top; ++y) {
        u8* out = pixels.data() + (static_cast<size_t>(high - 1 - y) * wide + changed.left) * 4;
        for (int x = changed.left; x <= changed.right; ++x, out += 4) {
            const Light& light = at(x, y);
            const float peak = std::max({light.red, light.green, light.blue});
            if (peak <= 0) {
                out[3] = 0;
                continue;
            }
            out[0] = static_cast<u8>(255 * light.red / peak);
            out[1] = static_cast<u8>(255 * light.green / peak);
            out[2] = static_cast<u8>(255 * light.blue / peak);
            const float cover = emitting[static_cast<size_t>(y) * wide + x] ? onEmitter : 1.0f;
            out[3] = static_cast<u8>(255 * strongest * cover * (1 - std::exp(-gain * peak)));
        }
    }
    const int topTextureRow = high - 1 - changed.top; // the texture's first row is the top one
    AEGfxTextureUpdateRows(texture, pixels.data() + static_cast<size_t>(topTextureRow) * wide * 4,
                           static_cast<u32>(topTextureRow),
                           static_cast<u32>(changed.top - changed.bottom + 1));
}

float LightMap::strengthAt(int x, int y) const
{
    const int texelX = x / block;
    const int texelY = y / block;
    if (x < 0 || y < 0 || texelX >= wide || texelY >= high) {
        return 0;
    }
    const size_t row = static_cast<size_t>(high - 1 - texelY);
    return pixels[(row * wide + texelX) * 4 + 3] / (255 * strongest);
}

void LightMap::draw(const Camera& camera, AEVec2 origin, float widthPx, float heightPx, int cellPx)
{
    const float lightWidth = static_cast<float>(wide * block * cellPx);
    const float lightHeight = static_cast<float>(high * block * cellPx);
    Renderer::instance().drawTextureInWorld(
        Renderer::CentredSquare, texture, origin.x - widthPx / 2 + lightWidth / 2,
        origin.y - heightPx / 2 + lightHeight / 2, lightWidth, lightHeight, camera);
}
