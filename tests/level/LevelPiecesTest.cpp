#include <gtest/gtest.h>

#include "level/LevelPieces.h"
#include "level/LevelWriter.h"
#include "tests/world/WorldFixture.h"

using namespace world_test;

namespace {

class LevelPiecesTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        makeWorld(60, 40);
    }

    static const LevelPiece& piece(int code) { return *pieceOfCode(code); }

    int countPieces(int code) const
    {
        int count = 0;
        for (const PlacedPiece& placed : placedPieces(grid)) {
            count += placed.piece->code == code ? 1 : 0;
        }
        return count;
    }
};

} // namespace

// A click puts the piece's box centred on the cell; the marker lands where the game looks for
// it: the box's bottom row, right of the player's box, inside an enemy's.
TEST_F(LevelPiecesTest, APieceIsPlacedWithItsBoxCentredOnTheClickedCell)
{
    ASSERT_EQ(clickPiece(grid, piece(100), 20, 10), PieceClick::Placed);
    const std::vector<PlacedPiece> placed = placedPieces(grid);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].x, 21);
    EXPECT_EQ(placed[0].y, 7);
    ASSERT_EQ(clickPiece(grid, piece(110), 40, 20), PieceClick::Placed);
    EXPECT_EQ(countPieces(110), 1);
}

// The whole box must be on empty cells inside the world, clear of every other piece's box; a
// refused click changes nothing.
TEST_F(LevelPiecesTest, APieceIsRefusedWhereItsBoxDoesNotFit)
{
    stone(30, 12);
    ASSERT_EQ(clickPiece(grid, piece(101), 40, 20), PieceClick::Placed);
    const std::string before = levelText(grid);
    struct Case {
        int code, x, y;
        const char* why;
    };
    const Case cases[] = {
        {110, 30, 14, "a stone cell inside the box"},
        {100, 1, 20, "the box crosses the stone frame"},
        {114, 58, 2, "the box leaves the world"},
        {110, 45, 12, "the box overlaps the exit door's box"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clickPiece(grid, piece(c.code), c.x, c.y), PieceClick::NoRoom) << c.why;
        EXPECT_EQ(levelText(grid), before) << c.why;
    }
}

TEST_F(LevelPiecesTest, ClickingAPieceAgainTakesItAwayAndThereIsOneStart)
{
    ASSERT_EQ(clickPiece(grid, piece(111), 30, 20), PieceClick::Placed);
    EXPECT_EQ(clickPiece(grid, piece(100), 32, 22), PieceClick::Removed)
        << "any click inside the box takes the piece away";
    EXPECT_TRUE(placedPieces(grid).empty());

    ASSERT_EQ(clickPiece(grid, piece(100), 10, 10), PieceClick::Placed);
    ASSERT_EQ(clickPiece(grid, piece(100), 40, 10), PieceClick::Placed);
    ASSERT_EQ(countPieces(100), 1);
    EXPECT_GT(placedPieces(grid)[0].x, 30) << "the new start replaces the old one";

    EXPECT_TRUE(removePieceAt(grid, 40, 10));
    EXPECT_FALSE(removePieceAt(grid, 40, 10));
}

TEST_F(LevelPiecesTest, SaysWhichOfStartAndExitIsMissing)
{
    EXPECT_EQ(missingPieces(grid), "a start and an exit door");
    clickPiece(grid, piece(102), 30, 20);
    EXPECT_EQ(missingPieces(grid), "a start and an exit door")
        << "the entrance door is no exit";
    clickPiece(grid, piece(100), 10, 10);
    EXPECT_EQ(missingPieces(grid), "an exit door");
    clickPiece(grid, piece(101), 50, 20);
    EXPECT_EQ(missingPieces(grid), "");
    removePieceAt(grid, 10, 10);
    EXPECT_EQ(missingPieces(grid), "a start");
}
