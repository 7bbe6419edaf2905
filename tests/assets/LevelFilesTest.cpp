/*
 * Loads each campaign level into a CellularMatrix and checks the loaded grid: the loader writes
 * nothing to stderr, markers 100 and 101 appear once each and 102 at least once, no unknown marker
 * appears, the markers from 110 up add up to the level's enemy count, the start box overlaps no
 * solid cell, and the bottom row and both side columns are solid. The fixture loads in SetUp, so
 * every test reads a freshly loaded grid for its own parameter. The 6 given to init is the same
 * cell size that inFreeSpace and pieceCentre use.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/LevelLoader.h"
#include "level/LevelPieces.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

namespace {

// The level index given to levelPath, and how many markers with codes 110 and above that level
// must hold.
struct LevelCase {
    int levelIndex;
    int enemies;
};

class LevelFilesTest : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override
    {
        Renderer::instance().init();
        grid.init(1440, 900, 6);
        // Only loadLevel runs while stderr is captured, so the empty-string check in the first
        // test covers just what the loader prints.
        testing::internal::CaptureStderr();
        loadLevel(grid, levelPath(GetParam().levelIndex));
        loaderComplaints = testing::internal::GetCapturedStderr();
    }

    // Counts SpecialTile cells by code across the whole grid; cells of any other element type are
    // skipped.
    std::map<int, int> markerCounts() const
    {
        std::map<int, int> counts;
        for (int y = 0; y < grid.getRows(); ++y) {
            for (int x = 0; x < grid.getCols(); ++x) {
                if (auto* tile = dynamic_cast<SpecialTile*>(grid.getElement(x, y))) {
                    ++counts[tile->code];
                }
            }
        }
        return counts;
    }

    // No solid cell inside the box of an object of that size centred at position.
    bool inFreeSpace(AEVec2 position, AEVec2 size) const
    {
        // The 0.5 inset stops a box edge lying exactly on a cell boundary from reaching into the
        // next cell. For example, position.x 99 and size.x 18 give left = 90.5 / 6 = 15 and right
        // = 107.5 / 6 = 17, so the right edge at 108 leaves cell 18 unchecked.
        int left = static_cast<int>((position.x - size.x / 2 + 0.5f) / 6);
        int right = static_cast<int>((position.x + size.x / 2 - 0.5f) / 6);
        int bottom = static_cast<int>((position.y - size.y / 2 + 0.5f) / 6);
        int top = static_cast<int>((position.y + size.y / 2 - 0.5f) / 6);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                // A null element counts as free space.
                Element* e = grid.getElement(x, y);
                if (e && e->isSolid()) {
                    return false;
                }
            }
        }
        return true;
    }

    CellularMatrix grid;
    std::string loaderComplaints;
};

} // namespace

TEST_P(LevelFilesTest, LoadsCleanlyWithOneStartOneExitAndItsEnemies)
{
    // Indexing counts[...] inserts a zero for an absent code, so a level with no such marker fails
    // these checks with a count of 0.
    EXPECT_EQ(loaderComplaints, "");
    std::map<int, int> counts = markerCounts();
    EXPECT_EQ(counts[100], 1);
    EXPECT_EQ(counts[101], 1);
    EXPECT_GE(counts[102], 1);
    int enemies = 0;
    for (const auto& [code, count] : counts) {
        EXPECT_TRUE(code == 100 || code == 101 || code == 102 || (code >= 110 && code <= 114))
            << "unknown marker " << code;
        // Every code from 110 up adds its count here. Because of the check above, that means codes
        // 110 to 114.
        enemies += code >= 110 ? count : 0;
    }
    EXPECT_EQ(enemies, GetParam().enemies);
}

// Doors never meet cells, and enemies stand with their feet in the ground (their own probes allow
// for that), so only the player must start clear of solid cells.
TEST_P(LevelFilesTest, ThePlayerStartsInFreeSpaceAndEveryEnemyInsideTheWorld)
{
    for (const PlacedPiece& placed : takePieces(grid)) {
        const PieceKind kind = placed.piece->kind;
        // The centre is worked out with the same cell size of 6 that the grid was given.
        const AEVec2 centre = pieceCentre(placed, 6);
        if (kind == PieceKind::Start) {
            // The box is 18 by 42, the same size the player image is drawn at.
            EXPECT_TRUE(inFreeSpace(centre, {18, 42}));
        } else if (kind != PieceKind::ExitDoor && kind != PieceKind::EntranceDoor) {
            // The bounds are strict, so a centre lying exactly on the world's edge fails.
            EXPECT_GT(centre.x, 0);
            EXPECT_LT(centre.x, 1440);
            EXPECT_GT(centre.y, 0);
            EXPECT_LT(centre.y, 900);
        }
    }
}

TEST_P(LevelFilesTest, TheWorldIsFramedSoNothingLeavesIt)
{
    for (int x = 0; x < grid.getCols(); ++x) {
        Element* bottom = grid.getElement(x, 0);
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(bottom->type, ElementType::Bedrock) << "column " << x;
    }
    for (int y = 0; y < grid.getRows(); ++y) {
        // Both the first and the last column of every row are checked, corners included.
        for (int x : {0, grid.getCols() - 1}) {
            Element* side = grid.getElement(x, y);
            ASSERT_NE(side, nullptr) << x << "," << y;
            EXPECT_TRUE(side->isSolid());
        }
    }
}

// Six levels, indexes 0 to 5, each paired with its enemy count.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelFilesTest,
                         ::testing::Values(LevelCase{0, 3}, LevelCase{1, 4}, LevelCase{2, 5},
                                           LevelCase{3, 5}, LevelCase{4, 4}, LevelCase{5, 5}));
