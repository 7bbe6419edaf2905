/*
 * Checks how the world's cells become texture pixels. copyGridPixels must write the grid as RGBA
 * rows with the top-left cell first. WorldStage::drawCells must upload only the rows of changed
 * regions, yet leave the texture equal to the whole grid. The headless renderer records draws and
 * row uploads, and drawnWorldTexture picks out the textured draw whose size matches the grid.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/CellularMatrix.h"
#include "world/Sand.h"

TEST(WorldStageTest, WorldTextureStartsAtTheTopLeftCell)
{
    headless::reset();
    Renderer::instance().init();
    CellularMatrix grid;
    // 1440 × 900 pixels in cells of 6 gives 240 columns and 150 rows, hence 240 × 150 × 4 bytes.
    grid.init(1440, 900, 6);
    // Cell (0,149) must come out in the first four bytes and (239,0) in the last four. Row 149 is
    // therefore the top, and the buffer runs from the top row down.
    grid.setCellColour(0, 149, 14);
    grid.setCellColour(239, 0, 27);
    std::vector<u8> pixels;
    copyGridPixels(grid, pixels);

    ASSERT_EQ(pixels.size(), 240u * 150u * 4u);
    EXPECT_EQ(std::vector<u8>(pixels.begin(), pixels.begin() + 4),
              (std::vector<u8>{0xFF, 0xE6, 0x28, 0xFF}));
    EXPECT_EQ(std::vector<u8>(pixels.end() - 4, pixels.end()),
              (std::vector<u8>{0xF2, 0x90, 0x27, 0xFF}));
    // Cell (100,50) sits in buffer row 149 − 50 = 99, at byte (99 × 240 + 100) × 4 = 95440. An
    // unset cell is all zero.
    const size_t emptyCell = ((149 - 50) * 240 + 100) * 4;
    EXPECT_EQ(std::vector<u8>(pixels.begin() + emptyCell, pixels.begin() + emptyCell + 4),
              (std::vector<u8>{0, 0, 0, 0}));
}

namespace {

// Returns the first textured draw whose texture is one texel per cell, or nullptr if there is
// none.
const headless::TextureInfo* drawnWorldTexture(const CellularMatrix& grid)
{
    for (const headless::DrawCall& call : headless::draws()) {
        const headless::TextureInfo* info = headless::textureInfo(call.texture);
        if (call.renderMode == AE_GFX_RM_TEXTURE && info &&
            info->width == static_cast<u32>(grid.getCols()) &&
            info->height == static_cast<u32>(grid.getRows())) {
            return info;
        }
    }
    return nullptr;
}

} // namespace

// Each frame the world texture takes only the rows of regions where something changed, and still
// shows the whole grid as it is.
TEST(WorldStageTest, TheWorldTextureTakesOnlyTheRowsThatChanged)
{
    headless::reset();
    Renderer::instance().init();
    WorldStage stage;
    stage.load(612, 384);
    CellularMatrix& grid = stage.grid();
    std::vector<u8> expected;
    // Clears the records, draws, checks the texture against a fresh copy of the grid, and returns
    // the rows uploaded by this draw alone, taken as the difference of the running counter.
    const auto drawAndCountRows = [&] {
        headless::clearRecords();
        const int before = headless::textureRowsUpdated();
        stage.drawCells();
        const headless::TextureInfo* texture = drawnWorldTexture(grid);
        copyGridPixels(grid, expected);
        EXPECT_TRUE(texture && texture->pixels == expected) << "the texture shows the grid";
        return headless::textureRowsUpdated() - before;
    };
    EXPECT_EQ(drawAndCountRows(), 384) << "the stone frame reaches every row";
    // A draw with nothing changed uploads no rows.
    EXPECT_EQ(drawAndCountRows(), 0);
    // One changed cell dirties one region, whose height in rows is uploaded.
    grid.setCellColour(300, 200, 14);
    EXPECT_EQ(drawAndCountRows(), CellularMatrix::regionSize);
    grid.setElement(300, 300, new Sand(300, 300, 0, 14));
    stage.stepCells(1.0 / 60);
    EXPECT_EQ(drawAndCountRows(), CellularMatrix::regionSize) << "the grain fell within its region";
    stage.unload();
    Renderer::instance().freeMeshes();
    Renderer::destroyInstance();
}
