#include "scenes/SceneSandbox.h"

#include <cstdio>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "render/Renderer.h"
#include "scenes/SceneMainMenu.h"
#include "world/ElementFactory.h"
#include "world/Random.h"

namespace {

constexpr u8 viewToggleKey = AEVK_T;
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
    stage.load();
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
}

void SceneSandbox::update(double dt)
{
    if (AEInputCheckTriggered(AEVK_ESCAPE)) {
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
        stage.stepCells(FrameLoop::fixedStep);
        sandboxAccumulator -= FrameLoop::fixedStep;
    }
    stage.stepParticles(dt);
}

// The brush covers every cell that a pixel of its square falls in; the part outside the grid is
// simply not painted.
void SceneSandbox::paint()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    CellularMatrix& grid = stage.grid();
    const AEVec2 cursor{static_cast<float>(cursorX), static_cast<float>(cursorY)};
    AEVec2 world = stage.camera().screenToWorld(cursor);
    PaintColours colours{};
    colours.water = randomColour(palette::paintedWater);
    colours.sand = randomColour(palette::sand);
    colours.stone = randomColour(palette::stone);
    colours.wood = randomColour(palette::wood);
    colours.lava = randomColour(palette::lava);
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
    Element* painted =
        makeElement(selectedType, cx, cy, colours.of(selectedType), paintedMesh, true);
    CellularMatrix& grid = stage.grid();
    delete grid.getElement(cx, cy);
    grid.placeElement(cx, cy, painted);
}

int SceneSandbox::PaintColours::of(ElementType type) const
{
    switch (type) {
    case ElementType::Water: return water;
    case ElementType::Sand: return sand;
    case ElementType::Stone: return stone;
    case ElementType::Wood: return wood;
    case ElementType::Lava: return lava;
    default: return 0;
    }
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
        stage.drawCellQuads();
    } else {
        stage.drawCells();
    }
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
    stage.drawParticles();
}

void SceneSandbox::unload()
{
    AEGfxDestroyFont(font);
    stage.unload();
}
