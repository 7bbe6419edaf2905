#include <gtest/gtest.h>

#include <vector>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/CellularMatrix.h"

TEST(WorldStageTest, WorldTextureStartsAtTheTopLeftCell)
{
    headless::reset();
    Renderer::instance().init();
    CellularMatrix grid;
    grid.init(1440, 900, 6);
    grid.setCellColour(0, 149, 14);
    grid.setCellColour(239, 0, 27);
    std::vector<u8> pixels;
    copyGridPixels(grid, pixels);

    ASSERT_EQ(pixels.size(), 240u * 150u * 4u);
    EXPECT_EQ(std::vector<u8>(pixels.begin(), pixels.begin() + 4),
              (std::vector<u8>{0xFF, 0xE6, 0x28, 0xFF}));
    EXPECT_EQ(std::vector<u8>(pixels.end() - 4, pixels.end()),
              (std::vector<u8>{0xF2, 0x90, 0x27, 0xFF}));
    const size_t emptyCell = ((149 - 50) * 240 + 100) * 4;
    EXPECT_EQ(std::vector<u8>(pixels.begin() + emptyCell, pixels.begin() + emptyCell + 4),
              (std::vector<u8>{0, 0, 0, 0}));
}
