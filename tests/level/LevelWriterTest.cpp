#include <gtest/gtest.h>

#include <sstream>

#include "level/LevelLoader.h"
#include "level/LevelWriter.h"
#include "tests/support/FileText.h"
#include "tests/world/WorldFixture.h"

using namespace world_test;

namespace {

class LevelWriterTest : public WorldTest {};

} // namespace

// Opened and written back unchanged, a game level gives back its file: every cell and marker.
TEST_F(LevelWriterTest, EveryGameLevelWrittenBackUnchangedIsItsOwnFile)
{
    makeWorld(240, 150);
    for (int level = 0; level < 6; ++level) {
        ASSERT_TRUE(loadLevel(grid, levelPath(level)));
        EXPECT_EQ(levelText(grid), fileText(levelPath(level))) << levelPath(level);
    }
}

// What the writer writes, the loader reads back as the same cells and markers, whatever the
// painted colours were; materials a level cannot hold are written as empty cells.
TEST_F(LevelWriterTest, AWrittenWorldLoadsBackAsTheSameCellsAndMarkers)
{
    makeWorld(12, 6);
    put<Water>(2, 1, 0, 13, false);
    sand(3, 1);
    put<Lava>(4, 1, 0, 14, false);
    put<Wood>(5, 2, 0, 16);
    put<Bedrock>(6, 2, 0, 17);
    grid.setElement(7, 1, new SpecialTile(101, 7, 1, 0));
    grid.setElement(8, 3, new SpecialTile(114, 8, 3, 0));
    put<Steam>(9, 4, 0, 9);
    const std::string written = levelText(grid);

    const std::string file = testing::TempDir() + "written-level.txt";
    std::ofstream(file) << written;
    CellularMatrix reloaded;
    reloaded.init(12 * 6, 6 * 6, 6);
    ASSERT_TRUE(loadLevel(reloaded, file));
    EXPECT_EQ(levelText(reloaded), written);

    std::istringstream rows(written);
    std::string top;
    std::getline(rows, top);
    EXPECT_EQ(top, "3 3 3 3 3 3 3 3 3 3 3 3") << "the top row comes first";
    EXPECT_EQ(static_cast<const SpecialTile*>(reloaded.getElement(7, 1))->code, 101);
    EXPECT_EQ(static_cast<const SpecialTile*>(reloaded.getElement(8, 3))->code, 114);
    EXPECT_EQ(reloaded.getElement(9, 4), nullptr) << "steam is no level material";
    EXPECT_EQ(reloaded.getElement(2, 1)->type, ElementType::Water);
    EXPECT_EQ(reloaded.getElement(5, 2)->type, ElementType::Wood);
}
