#include "scenes/SceneSandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "core/engine/WindowSize.h"
#include "render/Renderer.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "ui/MenuKeys.h"
#include "ui/PaletteFace.h"
#include "ui/TextDrawing.h"
#include "world/ElementFactory.h"
#include "world/PaintGrain.h"

namespace {

constexpr u8 viewToggleKey = AEVK_T;
constexpr u8 worldSizeKey = AEVK_G;
constexpr u8 palettesKey = AEVK_TAB;
constexpr int paintedMesh = 7;

enum class BrushAction { Select, Size, WorldSize };

// A palette button of the left column, its bottom at y; its label
// sits inside it in a lighter shade of the material it paints, so it reads on the dark face.
struct PaletteButton {
    float y;
    const char* label;
    TextColour colour;
    BrushAction action;
    int value; // the material for Select, the brush size for Size; unused for WorldSize
};

constexpr float paletteLeft = -1;
constexpr float worldSizeLabelScale = 0.42f;

const PaletteButton paletteButtons[] = {
    {0.85f, "WATER", {0.45f, 0.7f, 1, 1}, BrushAction::Select,
     static_cast<int>(ElementType::Water)},
    {0.70f, "SAND", {1, 1, 0.3f, 1}, BrushAction::Select, static_cast<int>(ElementType::Sand)},
    {0.55f, "STONE", {0.75f, 0.75f, 0.75f, 1}, BrushAction::Select,
     static_cast<int>(ElementType::Stone)},
    {0.40f, "WOOD", {0.85f, 0.55f, 0.3f, 1}, BrushAction::Select,
     static_cast<int>(ElementType::Wood)},
    {0.25f, "LAVA", {1, 0.45f, 0.2f, 1}, BrushAction::Select, static_cast<int>(ElementType::Lava)},
    {-0.05f, "FINE", {1, 1, 1, 1}, BrushAction::Size, 1},
    {-0.20f, "SMALL", {1, 1, 1, 1}, BrushAction::Size, 10},
    {-0.35f, "MEDIUM", {1, 1, 1, 1}, BrushAction::Size, 30},
    {-0.50f, "LARGE", {1, 1, 1, 1}, BrushAction::Size, 60},
    {-0.65f, "ERASE", {1, 0.4f, 0.4f, 1}, BrushAction::Select, static_cast<int>(ElementType::None)},
    {-0.85f, "LARGE WORLD", {0.6f, 0.85f, 1, 1}, BrushAction::WorldSize, 0},
};

// The status texts along the bottom: the frame rate at the left, the material further right.
constexpr float statusY = -1 + 16.0f / 450;
constexpr float frameRateX = -1 + 14.0f / 720;
constexpr float materialX = 0.5f;
constexpr float cellViewX = -0.6f;
constexpr float statusScale = 0.6f;

// A stroke is painted as brush dabs half a brush apart, so it stays whole however fast the
// cursor moves; the one-pixel brush dabs every half pixel, so it touches every cell the line
// crosses, even one it only clips at a corner.
constexpr float smallestDabSpacing = 0.5f;

bool isChosen(const PaletteButton& button, ElementType selected, int brushSize, bool large)
{
    if (button.action == BrushAction::Size) {
        return button.value == brushSize;
    }
    if (button.action == BrushAction::WorldSize) {
        return large;
    }
    return button.value == static_cast<int>(selected);
}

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
    resetView();
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    editor.load();
}

void SceneSandbox::update(double dt)
{
    AESysHoldWindowClose(editor.hasUnsavedChanges());
    if (AESysTakeCloseRequest()) {
        leave(EditorLeave::Quit);
        return;
    }
    if (menuKeys::back()) {
        leave(EditorLeave::MainMenu);
        return;
    }
    editor.resume();
    if (editor.handleKeys(stage.grid())) {
        return;
    }
    if (AEInputCheckTriggered(viewToggleKey)) {
        toggleView();
    }
    if (AEInputCheckTriggered(worldSizeKey) && leave(EditorLeave::SwitchSize)) {
        return;
    }
    if (AEInputCheckTriggered(palettesKey)) {
        togglePalettes();
    }
    view.update(stage.camera(), dt);
    // Only a press that went down on the world paints: one on a palette button, or one still held
    // from an overlay's button, never leaves paint under it. A click let go within the step still
    // paints its dab.
    const bool pressed = AEInputCheckTriggered(AEVK_LBUTTON);
    if (pressed) {
        pressOnWorld = !click();
    }
    pressOnWorld = pressOnWorld && (pressed || AEInputCheckCurr(AEVK_LBUTTON));
    if (pressOnWorld && !editor.isPlacing()) {
        paint();
    } else {
        strokeGoing = false;
    }
    sandboxAccumulator += static_cast<float>(dt);
    while (sandboxAccumulator >= FrameLoop::fixedStep) {
        stage.stepCellsSoon(FrameLoop::fixedStep);
        sandboxAccumulator -= FrameLoop::fixedStep;
    }
    stage.stepParticles(dt);
    // The sandbox has no player: its sounds are heard from the middle of the view.
    stage.playSoundCues(stage.camera().getPosition());
}

// The editor's overlay is gone; when it chose to play, the level is played over the sandbox, and
// when the author agreed to lose the changes, the way out they asked for is taken.
void SceneSandbox::uncovered()
{
    if (const std::optional<LevelPlay> play = editor.takeOverlayResult()) {
        SceneManager::instance().pushScene(new SceneGame(play->file, play->loadout, true));
    }
    if (const std::optional<EditorLeave> way = editor.takeLeave()) {
        takeLeave(*way);
    }
}

bool SceneSandbox::leave(EditorLeave way)
{
    if (!editor.mayLeave(way)) {
        return false;
    }
    takeLeave(way);
    return true;
}

void SceneSandbox::takeLeave(EditorLeave way)
{
    switch (way) {
    case EditorLeave::MainMenu:
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(new SceneMainMenu());
        break;
    case EditorLeave::SwitchSize:
        stage.switchSize();
        resetView();
        editor.startOver();
        break;
    case EditorLeave::OpenLevel: editor.openList(stage.grid()); break;
    case EditorLeave::Quit: AESysRequestExit(); break;
    }
}

// A stroke joins the cursor's positions of consecutive steps with dabs of the brush, so a fast
// stroke paints a line, not a trail of separate dabs.
AEVec2 SceneSandbox::cursorInWorld()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    const AEVec2 cursor{static_cast<float>(cursorX), static_cast<float>(cursorY)};
    return stage.camera().screenToWorld(cursor);
}

void SceneSandbox::paint()
{
    const AEVec2 world = cursorInWorld();
    // A press that went down this step starts a new stroke, even if no step saw the release.
    const bool continues = strokeGoing && !AEInputCheckTriggered(AEVK_LBUTTON);
    if (!continues) {
        editor.recordEdit(stage.grid());
    }
    if (selectedType == ElementType::None) {
        editor.erasePieces(stage.grid(), world, brushSize);
    }
    const AEVec2 from = continues ? strokeEnd : world;
    const AEVec2 along{world.x - from.x, world.y - from.y};
    const float spacing = std::max(smallestDabSpacing, static_cast<float>(brushSize) / 2);
    const int dabs = static_cast<int>(std::ceil(AEVec2Length(&along) / spacing));
    for (int dab = 0; dab <= dabs; ++dab) {
        const float t = dabs == 0 ? 1.0f : static_cast<float>(dab) / static_cast<float>(dabs);
        paintDab({from.x + along.x * t, from.y + along.y * t});
    }
    strokeEnd = world;
    strokeGoing = true;
}

// The brush covers every cell that a pixel of its square falls in; the part outside the grid is
// simply not painted.
void SceneSandbox::paintDab(AEVec2 world)
{
    CellularMatrix& grid = stage.grid();
    int half = brushSize / 2;
    int left = grid.toCellX(world.x - static_cast<float>(half));
    int right = grid.toCellX(world.x + static_cast<float>(half));
    int bottom = grid.toCellY(world.y - static_cast<float>(half));
    int top = grid.toCellY(world.y + static_cast<float>(half));
    for (int cy = bottom; cy <= top; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            if (grid.inBounds(cx, cy)) {
                paintCell(cx, cy);
            }
        }
    }
}

// A material never paints over a level piece's marker: only the eraser takes pieces away.
void SceneSandbox::paintCell(int cx, int cy)
{
    CellularMatrix& grid = stage.grid();
    const Element* old = grid.getElement(cx, cy);
    if (old && old->type == ElementType::SpecialTile && selectedType != ElementType::None) {
        return;
    }
    Element* painted =
        makeElement(selectedType, cx, cy, paintedColour(selectedType, cx, cy), paintedMesh, true);
    delete old;
    grid.placeElement(cx, cy, painted);
}

AEVec2 SceneSandbox::cursorNormalised()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    return {static_cast<float>(cursorX) / window::width * 2.0f - 1.0f,
            -(static_cast<float>(cursorY) / window::height * 2.0f - 1.0f)};
}

bool SceneSandbox::isOverPalettes(AEVec2 normalised) const
{
    return palettesShown && (normalised.x <= paletteLeft + paletteButtonWidth ||
                             LevelEditor::isOverPalette(normalised.x));
}

// A click on the palettes chooses and never reaches the world; true when it fell on them. A click
// in the world with a piece chosen places or takes away a piece.
bool SceneSandbox::click()
{
    const AEVec2 at = cursorNormalised();
    if (!isOverPalettes(at)) {
        if (editor.isPlacing()) {
            editor.clickWorld(stage.grid(), cursorInWorld());
        }
        return false;
    }
    if (editor.clickPalette(at.x, at.y, stage.grid())) {
        return true;
    }
    for (const PaletteButton& button : paletteButtons) {
        if (!paletteButtonContains(paletteLeft, button.y, at.x, at.y)) {
            continue;
        }
        if (button.action == BrushAction::Size) {
            brushSize = button.value;
        } else if (button.action == BrushAction::WorldSize) {
            leave(EditorLeave::SwitchSize);
        } else {
            selectedType = static_cast<ElementType>(button.value);
            editor.choosePaint();
        }
        break;
    }
    return true;
}

// The world is drawn every frame, not only in frames that run a fixed step, so it never flickers
// when a frame happens to run no step.
void SceneSandbox::drawWorld()
{
    stage.drawBackdrop();
    if (quadView) {
        stage.drawCellQuads();
    } else {
        stage.drawCells();
    }
    stage.drawLightAndEffects();
}

// The material, the brush and the world size in use are lit and framed in yellow.
void SceneSandbox::drawPaletteFaces() const
{
    for (const PaletteButton& button : paletteButtons) {
        drawPaletteFace(paletteLeft, button.y,
                        isChosen(button, selectedType, brushSize, stage.isLarge()));
    }
}

void SceneSandbox::settle()
{
    stage.settle();
}

// The ticks asked for in this frame's steps run while the frame is shown, once everything that
// reads the world is drawn; only from the top, so that no scene above reads or changes the world
// meanwhile.
void SceneSandbox::draw(double)
{
    if (editor.isPlaying()) {
        return;
    }
    stage.waitForSteps();
    AEGfxSetBackgroundColor(0, 0, 0);
    drawWorld();
    editor.drawPieces(stage.grid(), stage.camera());
    // The preview shows only where a click would place the piece: in the world, with no overlay.
    const bool clickPlaces = editor.isPlacing() && SceneManager::instance().isTop(this) &&
                             !isOverPalettes(cursorNormalised());
    if (clickPlaces) {
        editor.drawGhost(stage.grid(), stage.camera(), cursorInWorld());
    }
    if (SceneManager::instance().isTop(this) && SceneManager::instance().pendingAdditions() == 0) {
        stage.startDueSteps();
    }
    if (palettesShown) {
        drawPaletteFaces();
        editor.drawPaletteFaces();
    }
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    char frameRate[20];
    std::snprintf(frameRate, sizeof frameRate, "%.1f", AEFrameRateControllerGetFrameRate());
    const TextColour white{1, 1, 1, 1};
    printText(font, frameRate, frameRateX, statusY, statusScale, white);
    printText(font, materialName(selectedType), materialX, statusY, statusScale, white);
    if (quadView) {
        printText(font, "Cell view (T)", cellViewX, statusY, statusScale, white);
    }
    if (palettesShown) {
        for (const PaletteButton& button : paletteButtons) {
            printPaletteLabel(font, button.label, paletteLeft, button.y, button.colour,
                              button.action == BrushAction::WorldSize ? worldSizeLabelScale
                                                                      : paletteLabelScale);
        }
    }
    editor.drawTexts(palettesShown);
    stage.drawParticles();
}

void SceneSandbox::resetView()
{
    const CellularMatrix& grid = stage.grid();
    view.reset(stage.camera(), static_cast<float>(grid.getWidthPx()),
               static_cast<float>(grid.getHeightPx()), static_cast<float>(grid.getCellSize()));
    if (stage.isLarge()) {
        editor.say("A world of " + std::to_string(grid.getCols()) + " x " +
                   std::to_string(grid.getRows()) +
                   " cells: the wheel zooms, the right button or the arrow keys move it.");
    }
}

// The cell view draws every cell as its own quad with a gap around it, so the grid shows.
void SceneSandbox::toggleView()
{
    quadView = !quadView;
    editor.say(quadView ? "Cell view: every cell drawn apart.  T goes back."
                        : "The world's own view.");
}

// The palettes cover the world's edges, where levels keep their doors; Tab puts them away.
void SceneSandbox::togglePalettes()
{
    palettesShown = !palettesShown;
    editor.say(palettesShown ? "Palettes back." : "Palettes hidden: Tab shows them again.");
}

void SceneSandbox::unload()
{
    editor.unload();
    AEGfxDestroyFont(font);
    stage.unload();
}
