#include <gtest/gtest.h>

#include <algorithm>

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

// G and the LARGE WORLD toggle switch between the standard world and the large one, each time
// empty; with paint in the world they ask first. Shrunk to fit the window, the large world still
// takes paint exactly under the cursor.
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

    clickAt(-0.9f, -0.8f); // LARGE WORLD, lit while the large world is on, switches back
    step();
    ASSERT_EQ(sandbox->getGrid().getCols(), 612) << "the paint is not thrown away unasked";
    headless::setCursor(720 + 170, 450 + 60); // "Discard"
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    EXPECT_EQ(sandbox->getGrid().getCols(), 240);
    EXPECT_EQ(sandbox->getGrid().getRows(), 150);
    EXPECT_EQ(countCells(sandbox->getGrid(), ElementType::Stone), 776) << "only the frame";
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
