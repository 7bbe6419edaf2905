#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "render/Palette.h"
#include "scenes/SceneSandbox.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

class SandboxTest : public SceneTest {
protected:
    SceneSandbox* open()
    {
        SceneManager::instance().pushScene(new SceneSandbox());
        step();
        return top<SceneSandbox>();
    }

    // A click at a normalised point (the palette's own coordinates).
    static void clickAt(float nx, float ny)
    {
        headless::setCursor(static_cast<s32>((nx + 1) / 2 * 1440), static_cast<s32>((1 - ny) / 2 * 900));
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
    }

    // A heap of sand painted into the large world, then frames of it: each a step, and when drawn,
    // a draw. The cells' materials as the frames leave them.
    std::vector<int> largeWorldAfter(int frames, bool drawn)
    {
        seedRandom(5);
        SceneSandbox* sandbox = open();
        headless::pressKey('G');
        step();
        headless::releaseKey('G');
        clickAt(-0.9f, 0.75f);  // Sand
        clickAt(-0.9f, -0.45f); // Large brush
        headless::setCursor(1000, 400);
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        for (int i = 0; i < frames; ++i) {
            SceneManager::instance().fixedUpdate(1.0 / 60.0);
            if (drawn) {
                SceneManager::instance().draw(1.0 / 60.0);
            }
            headless::nextFrame();
        }
        const CellularMatrix& grid = sandbox->getGrid();
        std::vector<int> materials;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                const Element* e = grid.getElement(x, y);
                materials.push_back(e ? static_cast<int>(e->type) : -1);
            }
        }
        SceneManager::instance().shutdown();
        return materials;
    }

    static int countCells(CellularMatrix& grid, ElementType type)
    {
        int count = 0;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                Element* e = grid.getElement(x, y);
                count += e && e->type == type ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace

TEST_F(SandboxTest, OpensInTheTextureViewWithTheEraserAndAOnePixelBrush)
{
    SceneSandbox* sandbox = open();
    EXPECT_FALSE(sandbox->isQuadView());
    EXPECT_EQ(sandbox->getSelectedType(), ElementType::None);
    EXPECT_EQ(sandbox->getBrushSize(), 1);
    headless::pressKey('T');
    step();
    EXPECT_TRUE(sandbox->isQuadView());
}

TEST_F(SandboxTest, PaletteButtonsSelectMaterialsAndBrushSizes)
{
    struct Case {
        float nx, ny;
        ElementType type;
        int brush;
    };
    const Case cases[] = {
        {-0.95f, 0.90f, ElementType::Water, 1}, {-0.9f, 0.75f, ElementType::Sand, 1},
        {-0.9f, 0.60f, ElementType::Stone, 1},  {-0.9f, 0.45f, ElementType::Wood, 1},
        {-0.9f, 0.30f, ElementType::Lava, 1},   {-0.9f, -0.15f, ElementType::Lava, 10},
        {-0.9f, -0.30f, ElementType::Lava, 30}, {-0.9f, -0.45f, ElementType::Lava, 60},
        {-0.9f, -0.60f, ElementType::None, 60}, {-0.5f, 0.0f, ElementType::None, 60},
    };
    SceneSandbox* sandbox = open();
    for (const Case& c : cases) {
        clickAt(c.nx, c.ny);
        EXPECT_EQ(sandbox->getSelectedType(), c.type) << c.nx << "," << c.ny;
        EXPECT_EQ(sandbox->getBrushSize(), c.brush) << c.nx << "," << c.ny;
    }
}

TEST_F(SandboxTest, EachBrushPaintsItsSquareOfCellsUnderTheCursor)
{
    struct Case {
        float buttonY;
        int cellsPerSide;
    };
    // A cursor on a cell centre: 11, 31 and 61 pixels cover 3, 6 and 11 cells per side.
    for (const Case& c : {Case{-0.15f, 3}, Case{-0.30f, 6}, Case{-0.45f, 11}}) {
        SceneSandbox* sandbox = open();
        clickAt(-0.9f, 0.75f); // Sand
        clickAt(-0.9f, c.buttonY);
        CellularMatrix& grid = sandbox->getGrid();
        int before = countCells(grid, ElementType::Sand);
        headless::setCursor(723, 453); // world (720, 444): the centre of cell (120, 74)
        headless::pressKey(AEVK_LBUTTON);
        SceneManager::instance().fixedUpdate(1.0 / 60.0); // paints, then the world steps once
        headless::releaseKey(AEVK_LBUTTON);
        EXPECT_EQ(countCells(grid, ElementType::Sand) - before, c.cellsPerSide * c.cellsPerSide);
        SceneManager::instance().shutdown();
    }
}

// G and the LARGE WORLD toggle switch from the standard world to the large one, the giant one and
// back, each time empty; with paint in the world they ask first. Shrunk to fit the window, the
// large world still takes paint exactly under the cursor.
TEST_F(SandboxTest, TheLargeWorldTakesPaintUnderTheCursorAndSwitchesBack)
{
    SceneSandbox* sandbox = open();
    headless::pressKey('G');
    step();
    headless::releaseKey('G');
    CellularMatrix& grid = sandbox->getGrid();
    ASSERT_EQ(grid.getCols(), 612);
    ASSERT_EQ(grid.getRows(), 384);
    clickAt(-0.9f, 0.6f);   // Stone
    clickAt(-0.9f, -0.15f); // Small brush
    // Window (1000, 400) is world (2549.8, 1277): the brush's 10 pixels reach cells 424 to 426
    // across and 212 to 214 up.
    const int before = countCells(grid, ElementType::Stone);
    headless::setCursor(1000, 400);
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    EXPECT_EQ(countCells(grid, ElementType::Stone) - before, 9);
    for (int y = 212; y <= 214; ++y) {
        for (int x = 424; x <= 426; ++x) {
            Element* e = grid.getElement(x, y);
            EXPECT_TRUE(e && e->type == ElementType::Stone) << x << ", " << y;
        }
    }

    clickAt(-0.9f, -0.8f); // LARGE WORLD, lit while a larger world is on, switches on
    step();
    ASSERT_EQ(sandbox->getGrid().getCols(), 612) << "the paint is not thrown away unasked";
    headless::setCursor(720 + 170, 450 + 60); // "Discard"
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    EXPECT_EQ(sandbox->getGrid().getCols(), 2048);
    EXPECT_EQ(sandbox->getGrid().getRows(), 1152);
    clickAt(-0.9f, -0.8f); // an empty world switches at once
    EXPECT_EQ(sandbox->getGrid().getCols(), 240);
    EXPECT_EQ(sandbox->getGrid().getRows(), 150);
    EXPECT_EQ(countCells(sandbox->getGrid(), ElementType::Stone), 776) << "only the frame";
}

// A large world's ticks run in the background while the frame is shown; drawn every frame, the
// world runs exactly the course it runs when each tick waits for the next step instead.
TEST_F(SandboxTest, ALargeWorldDrawnEveryFrameRunsTheCourseOfOneNeverDrawn)
{
    const std::vector<int> drawn = largeWorldAfter(40, true);
    EXPECT_TRUE(drawn == largeWorldAfter(40, false));
    EXPECT_FALSE(drawn == largeWorldAfter(0, true)) << "the sand has fallen";
}

// A click let go before the step reads it still paints its dab.
TEST_F(SandboxTest, AQuickClickPaintsItsDab)
{
    SceneSandbox* sandbox = open();
    clickAt(-0.9f, 0.60f); // Stone
    const int before = countCells(sandbox->getGrid(), ElementType::Stone);
    headless::setCursor(723, 453);
    headless::pressKey(AEVK_LBUTTON);
    headless::releaseKey(AEVK_LBUTTON);
    step();
    EXPECT_EQ(countCells(sandbox->getGrid(), ElementType::Stone) - before, 1);
}

TEST_F(SandboxTest, ABrushReachingPastTheEdgePaintsTheInsideAndTheWorldKeepsRunning)
{
    SceneSandbox* sandbox = open();
    clickAt(-0.9f, 0.75f);  // Sand
    clickAt(-0.9f, -0.45f); // Large brush
    headless::pressKey(AEVK_TAB); // the piece palette covers the right edge
    step();
    headless::releaseKey(AEVK_TAB);
    CellularMatrix& grid = sandbox->getGrid();
    headless::setCursor(1439, 300);
    headless::pressKey(AEVK_LBUTTON);
    step(2);
    headless::releaseKey(AEVK_LBUTTON);
    // Sand painted at the right edge falls: the simulation did not freeze.
    int painted = countCells(grid, ElementType::Sand);
    EXPECT_GT(painted, 0);
    Element* grain = nullptr;
    for (int y = 0; y < grid.getRows() && !grain; ++y) {
        Element* e = grid.getElement(236, y);
        grain = e && e->type == ElementType::Sand ? e : nullptr;
    }
    ASSERT_NE(grain, nullptr);
    int lowest = grain->y;
    step(10);
    Element* after = nullptr;
    for (int y = 0; y < grid.getRows() && !after; ++y) {
        Element* e = grid.getElement(236, y);
        after = e && e->type == ElementType::Sand ? e : nullptr;
    }
    ASSERT_NE(after, nullptr);
    EXPECT_LT(after->y, lowest);
}

TEST_F(SandboxTest, TheWorldIsDrawnInEveryFrameAndPaintedCellsUseTheSquare)
{
    SceneSandbox* sandbox = open();
    clickAt(-0.9f, 0.60f); // Stone
    headless::setCursor(723, 453);
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    headless::pressKey('T');
    step();
    ASSERT_TRUE(sandbox->isQuadView());
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    SceneManager::instance().draw(1.0 / 60);
    // Two frames without a fixed step between them: the border and the painted cell twice, each
    // frame with the backdrop behind them and the light over them.
    size_t quads = 0;
    for (const auto& call : headless::draws()) {
        quads += call.mesh == Renderer::instance().mesh(0) ? 1 : 0;
    }
    EXPECT_EQ(quads, 2u * (776 + 1 + 2));
}

TEST_F(SandboxTest, AFastStrokePaintsAContinuousLineAtEveryBrushSize)
{
    // From window (301, 452) to (1100, 251) in one step: world (298, 445) to (1097, 646).
    const AEVec2 from{298, 445};
    const AEVec2 to{1097, 646};
    for (float brushButtonY : {0.0f, -0.15f, -0.30f, -0.45f}) { // none: the one-pixel brush
        SceneSandbox* sandbox = open();
        clickAt(-0.9f, 0.60f); // Stone
        if (brushButtonY != 0.0f) {
            clickAt(-0.9f, brushButtonY);
        }
        headless::setCursor(301, 452);
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::setCursor(1100, 251);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        CellularMatrix& grid = sandbox->getGrid();
        // The line is flatter than 45 degrees: whole, it holds a stone in every column it spans,
        // where it crosses that column's centre.
        int gaps = 0;
        for (int cx = grid.toCellX(from.x); cx <= grid.toCellX(to.x); ++cx) {
            const float t = (static_cast<float>(cx) * 6 - from.x) / (to.x - from.x);
            const int cy = grid.toCellY(from.y + (to.y - from.y) * std::clamp(t, 0.0f, 1.0f));
            const Element* cell = grid.getElement(cx, cy);
            gaps += cell && cell->type == ElementType::Stone ? 0 : 1;
        }
        EXPECT_EQ(gaps, 0) << "brush " << sandbox->getBrushSize();
        SceneManager::instance().shutdown();
    }
}

// From the start the eraser and the one-pixel brush (FINE) are marked; then the choices made.
TEST_F(SandboxTest, TheMaterialAndTheBrushInUseAreMarked)
{
    const auto markedCentres = [] {
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        const u32 lit = Renderer::instance().paletteColour(palette::panelLit);
        const auto* litBytes = reinterpret_cast<const u8*>(&lit);
        std::vector<float> centres;
        for (const auto& call : headless::draws()) {
            bool litFace = call.renderMode == AE_GFX_RM_COLOR &&
                           call.mesh == Renderer::instance().mesh(Renderer::WidgetSquare) &&
                           call.add[0] == litBytes[0] / 255.0f &&
                           call.add[2] == litBytes[2] / 255.0f;
            if (litFace) {
                centres.push_back(call.transform.m[1][2] / 450);
            }
        }
        return centres;
    };
    SceneSandbox* sandbox = open();
    std::vector<float> marked = markedCentres();
    // The buttons' centres: FINE spans -0.05..0.05, ERASE -0.65..-0.55 of the half height.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_NEAR(marked[0], 0.0f, 0.001f);
    EXPECT_NEAR(marked[1], -0.60f, 0.001f);
    clickAt(-0.9f, 0.60f);  // Stone
    clickAt(-0.9f, -0.30f); // Medium brush
    ASSERT_EQ(sandbox->getSelectedType(), ElementType::Stone);
    marked = markedCentres();
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_NEAR(marked[0], 0.60f, 0.001f);
    EXPECT_NEAR(marked[1], -0.30f, 0.001f);
}

// A click on any palette button, and a press still held from an overlay's button, leave no paint
// in the world under them.
TEST_F(SandboxTest, AClickOnAPaletteButtonNeverPaintsTheWorldUnderIt)
{
    SceneSandbox* sandbox = open();
    clickAt(-0.9f, 0.60f);  // Stone
    clickAt(-0.9f, -0.45f); // Large brush
    CellularMatrix& grid = sandbox->getGrid();
    const int frame = countCells(grid, ElementType::Stone);
    // LARGE, STONE, SMALL; EXIT, TURRET, UNDO.
    const float buttons[][2] = {{-0.9f, -0.45f}, {-0.9f, 0.60f}, {-0.9f, -0.15f},
                                {0.9f, 0.60f},   {0.9f, 0.25f},  {0.9f, -0.53f}};
    for (const auto& button : buttons) {
        clickAt(-0.9f, 0.60f); // Stone again, after a piece was chosen
        clickAt(button[0], button[1]);
        step(3);
        EXPECT_EQ(countCells(grid, ElementType::Stone), frame) << button[0] << ", " << button[1];
        SceneManager::instance().draw(1.0 / 60);
    }
    clickAt(-0.9f, 0.60f);
    headless::pressKey(AEVK_CONTROL);
    headless::pressKey('S');
    step();
    headless::releaseKey('S');
    headless::releaseKey(AEVK_CONTROL);
    step();
    headless::setCursor(720 + 150, 450 + 230); // the save overlay's "Cancel", held down after
    headless::pressKey(AEVK_LBUTTON);
    step(4);
    ASSERT_EQ(top<SceneSandbox>(), sandbox);
    headless::releaseKey(AEVK_LBUTTON);
    EXPECT_EQ(countCells(grid, ElementType::Stone), frame) << "a press from the overlay";
}

// The grid cell that the world texture, as last drawn, shows at a window position.
struct ShownCell {
    int x;
    int y;
};
ShownCell cellShownAt(const CellularMatrix& grid, s32 windowX, s32 windowY)
{
    const headless::DrawCall* world = nullptr;
    for (const headless::DrawCall& call : headless::draws()) {
        const headless::TextureInfo* info = headless::textureInfo(call.texture);
        if (call.renderMode == AE_GFX_RM_TEXTURE && info &&
            info->width == static_cast<u32>(grid.getCols()) &&
            info->height == static_cast<u32>(grid.getRows())) {
            world = &call;
        }
    }
    if (!world) {
        ADD_FAILURE() << "the world texture was not drawn";
        return {-1, -1};
    }
    // The world's quad is the centred unit square, scaled and moved (the sandbox never turns it).
    const AEMtx33& m = world->transform;
    const float u = (static_cast<float>(windowX) - 720 - m.m[0][2]) / m.m[0][0] + 0.5f;
    const float v = (450 - static_cast<float>(windowY) - m.m[1][2]) / m.m[1][1] + 0.5f;
    return {static_cast<int>(std::floor(u * static_cast<float>(grid.getCols()))),
            static_cast<int>(std::floor(v * static_cast<float>(grid.getRows())))};
}

AEVec2 worldAt(SceneSandbox& sandbox, s32 windowX, s32 windowY)
{
    return sandbox.getCamera().screenToWorld({static_cast<float>(windowX), static_cast<float>(windowY)});
}

// In the giant world the wheel zooms about the cursor, the right button drags the world and the
// arrow keys pan it; at every zoom the fine brush paints the one cell the window shows under the
// cursor.
TEST_F(SandboxTest, TheGiantWorldZoomsAndPansAndTakesPaintUnderTheCursor)
{
    SceneSandbox* sandbox = open();
    for (int i = 0; i < 2; ++i) {
        headless::pressKey('G');
        step();
        headless::releaseKey('G');
    }
    CellularMatrix& grid = sandbox->getGrid();
    ASSERT_EQ(grid.getCols(), 2048);
    clickAt(-0.9f, 0.6f); // Stone, with the fine brush
    const float farthest = sandbox->getCamera().getZoom();
    struct Case {
        int notches;
        s32 zoomX, zoomY;
        s32 dragToX, dragToY; // from the zoom's cursor, with the right button
        u8 arrow;
        s32 paintX, paintY;
    };
    const Case cases[] = {
        {0, 700, 450, 700, 450, 0, 1001, 397},
        {3, 900, 300, 900, 300, 0, 903, 305},
        {5, 300, 700, 500, 650, 0, 801, 203},
        {4, 1200, 200, 1200, 200, AEVK_LEFT, 400, 801},
        {20, 720, 450, 600, 400, AEVK_UP, 952, 99},
        {-30, 500, 500, 500, 500, 0, 611, 611},
    };
    for (const Case& c : cases) {
        headless::setCursor(c.zoomX, c.zoomY);
        const AEVec2 before = worldAt(*sandbox, c.zoomX, c.zoomY);
        headless::scrollWheel(c.notches);
        step();
        const AEVec2 after = worldAt(*sandbox, c.zoomX, c.zoomY);
        EXPECT_NEAR(after.x, before.x, 0.01f) << c.notches << " notches keep the cursor's point";
        EXPECT_NEAR(after.y, before.y, 0.01f) << c.notches;
        headless::pressKey(AEVK_RBUTTON);
        step();
        headless::setCursor(c.dragToX, c.dragToY);
        step();
        headless::releaseKey(AEVK_RBUTTON);
        const AEVec2 dragged = worldAt(*sandbox, c.dragToX, c.dragToY);
        EXPECT_NEAR(dragged.x, before.x, 0.01f) << "the drag holds the world under the cursor";
        EXPECT_NEAR(dragged.y, before.y, 0.01f);
        if (c.arrow) {
            const AEVec2 start = sandbox->getCamera().getPosition();
            headless::pressKey(c.arrow);
            step(10);
            headless::releaseKey(c.arrow);
            const AEVec2 moved = sandbox->getCamera().getPosition();
            EXPECT_TRUE(c.arrow == AEVK_LEFT ? moved.x < start.x : moved.y > start.y);
        }
        const float zoom = sandbox->getCamera().getZoom();
        EXPECT_GE(zoom, farthest);
        EXPECT_LE(zoom, SandboxView::closestZoom);

        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60.0);
        const ShownCell shown = cellShownAt(grid, c.paintX, c.paintY);
        const int stones = countCells(grid, ElementType::Stone);
        headless::setCursor(c.paintX, c.paintY);
        headless::pressKey(AEVK_LBUTTON);
        headless::releaseKey(AEVK_LBUTTON);
        step();
        EXPECT_EQ(countCells(grid, ElementType::Stone) - stones, 1) << "zoom " << zoom;
        const Element* painted = grid.getElement(shown.x, shown.y);
        EXPECT_TRUE(painted && painted->type == ElementType::Stone)
            << "zoom " << zoom << ": cell " << shown.x << ", " << shown.y << " under the cursor";
    }
    EXPECT_FLOAT_EQ(sandbox->getCamera().getZoom(), farthest) << "zoomed out to the whole world";
}
