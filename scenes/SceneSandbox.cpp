#include "scenes/SceneSandbox.h"

#include <cstdio>
#include <cstdlib>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "render/Renderer.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/WorldView.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Water.h"
#include "world/Wood.h"

namespace {

constexpr u8 viewToggleKey = 84; // T
constexpr u8 escapeKey = 27;
constexpr int paintedMesh = 7;

enum class BrushAction { Select, Size };

struct PaletteButton {
    float x, y;
    const char* label;
    BrushAction action;
    int value; // the material for Select, the brush size for Size
};

const PaletteButton paletteButtons[] = {
    {-1, 0.85f, "Water", BrushAction::Select, static_cast<int>(ElementType::Water)},
    {-1, 0.70f, "Sand", BrushAction::Select, static_cast<int>(ElementType::Sand)},
    {-1, 0.55f, "Stone", BrushAction::Select, static_cast<int>(ElementType::Stone)},
    {-1, 0.40f, "Wood", BrushAction::Select, static_cast<int>(ElementType::Wood)},
    {-1, 0.25f, "Lava", BrushAction::Select, static_cast<int>(ElementType::Lava)},
    {-1, -0.20f, "Small Brush", BrushAction::Size, 10},
    {-1, -0.35f, "Medium Brush", BrushAction::Size, 30},
    {-1, -0.50f, "Large Brush", BrushAction::Size, 60},
    {-1, -0.65f, "Erase", BrushAction::Select, static_cast<int>(ElementType::None)},
};

struct PaletteLabel {
    const char* text;
    float r, g, b, a;
    float offset;
};

const PaletteLabel paletteLabels[] = {
    {"WATER", 0, 0, 1, 1, 0},          {"SAND", 1, 1, 0, 1, -0.15f},
    {"STONE", 0.5f, 0.5f, 0.5f, 1, -0.30f}, {"WOOD", 0.6f, 0.3f, 0.1f, 1, -0.45f},
    {"LAVA", 0.7f, 0.1f, 0.1f, 1, -0.60f},  {"SMALL", 1, 1, 1, 1, -1.05f},
    {"MEDIUM", 1, 1, 1, 1, -1.20f},    {"LARGE", 1, 1, 1, 1, -1.35f},
    {"ERASE", 1, 0, 0, 1, -1.50f},
};

const char* materialName(ElementType type)
{
    switch (type) {
    case ElementType::Sand: return "Sand";
    case ElementType::Stone: return "Stone";
    case ElementType::Water: return "Water";
    case ElementType::Lava: return "Lava";
    case ElementType::Wood: return "Wood";
    case ElementType::None: return "Eraser";
    default: return " ";
    }
}

// Simulation time not yet stepped, kept across frames and across sandbox visits.
float sandboxAccumulator = 0.0f;

} // namespace

void SceneSandbox::load()
{
    quadView = !quadView;
    loaded = true;
    grid.init(1440, 900, 6);
    camera.init({717, 447}, 0, 1440, 900);
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    gridPixels.assign(240 * 150 * 4, 0);
    gridTexture = AEGfxTextureLoadFromMemory(gridPixels.data(), 240, 150);
}

void SceneSandbox::update(double dt)
{
    if (AEInputCheckTriggered(escapeKey)) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(new SceneMainMenu());
        return;
    }
    if (AEInputCheckTriggered(viewToggleKey)) {
        quadView = !quadView;
    }
    if (AEInputCheckCurr(AEVK_LBUTTON)) {
        paint();
    }
    if (AEInputCheckTriggered(AEVK_LBUTTON)) {
        clickPalette();
    }
    sandboxAccumulator += static_cast<float>(dt);
    while (sandboxAccumulator >= FrameLoop::fixedStep) {
        stepSimulation();
        sandboxAccumulator -= FrameLoop::fixedStep;
    }
    particles.update(grid, dt);
}

void SceneSandbox::stepSimulation()
{
    grid.step(FrameLoop::fixedStep);
    grid.resetUpdatedFlags();
}

// The brush covers every cell that a pixel of its square falls in; the part outside the grid is
// simply not painted.
void SceneSandbox::paint()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    AEVec2 world = camera.screenToWorld({static_cast<float>(cursorX), static_cast<float>(cursorY)});
    PaintColours colours{};
    colours.water = 19 + std::rand() % 2;
    colours.sand = 14 + std::rand() % 5;
    colours.stone = std::rand() % 5;
    colours.wood = 30 + std::rand() % 5;
    colours.lava = 27 + std::rand() % 3;
    int half = brushSize / 2;
    int left = grid.toCellX(world.x - static_cast<float>(half));
    int right = grid.toCellX(world.x + static_cast<float>(half));
    int bottom = grid.toCellY(world.y - static_cast<float>(half));
    int top = grid.toCellY(world.y + static_cast<float>(half));
    for (int cy = bottom; cy <= top; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            if (grid.inBounds(cx, cy)) {
                paintCell(cx, cy, colours);
            }
        }
    }
}

void SceneSandbox::paintCell(int cx, int cy, const PaintColours& colours)
{
    Element* painted = nullptr;
    switch (selectedType) {
    case ElementType::Sand: painted = new Sand(cx, cy, paintedMesh, colours.sand); break;
    case ElementType::Stone: painted = new Stone(cx, cy, paintedMesh, colours.stone); break;
    case ElementType::Water: painted = new Water(cx, cy, paintedMesh, colours.water, true); break;
    case ElementType::Lava: painted = new Lava(cx, cy, paintedMesh, colours.lava, true); break;
    case ElementType::Wood: painted = new Wood(cx, cy, paintedMesh, colours.wood); break;
    default: break;
    }
    delete grid.getElement(cx, cy);
    grid.placeElement(cx, cy, painted);
}

void SceneSandbox::clickPalette()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    float nx = static_cast<float>(cursorX) / 1440.0f * 2.0f - 1.0f;
    float ny = -(static_cast<float>(cursorY) / 900.0f * 2.0f - 1.0f);
    for (const PaletteButton& button : paletteButtons) {
        bool inside = nx >= button.x && nx <= button.x + 0.2f && ny >= button.y &&
                      ny <= button.y + 0.1f;
        if (!inside) {
            continue;
        }
        if (button.action == BrushAction::Size) {
            brushSize = button.value;
        } else {
            selectedType = static_cast<ElementType>(button.value);
        }
        return;
    }
}

// The world is drawn every frame, not only in frames that run a fixed step, so it never flickers
// when a frame happens to run no step.
void SceneSandbox::drawWorld()
{
    if (quadView) {
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                if (const Element* e = grid.getElement(x, y)) {
                    Renderer::instance().drawMeshInWorld(e->meshIndex, e->colourIndex,
                                                         static_cast<float>(x * 6),
                                                         static_cast<float>(y * 6), 6, 6, camera);
                }
            }
        }
        return;
    }
    refreshGridTexture(grid, gridPixels, gridTexture);
    drawGridTexture(gridTexture, camera);
}

void SceneSandbox::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    drawWorld();
    char frameRate[20];
    std::snprintf(frameRate, sizeof frameRate, "%.1f", AEFrameRateControllerGetFrameRate());
    AEGfxPrint(font, frameRate, -1, -1, 1, 1, 1, 1, 1);
    AEGfxPrint(font, materialName(selectedType), 0.5f, -1, 1, 1, 1, 1, 1);
    for (const PaletteLabel& label : paletteLabels) {
        AEGfxPrint(font, label.text, -1, 0.85f + label.offset, 0.5f, label.r, label.g, label.b,
                   label.a);
    }
    drawParticles(particles, camera);
}

void SceneSandbox::unload()
{
    AEGfxDestroyFont(font);
    AEGfxTextureUnload(gridTexture);
    grid.clear();
}
