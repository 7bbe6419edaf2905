#include <gtest/gtest.h>

#include <algorithm>

#include "level/LevelPieces.h"
#include "level/LevelWriter.h"
#include "world/StaticSolids.h"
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

    void putMarker(int code, int x, int y)
    {
        grid.setElement(x, y, new SpecialTile(code, x, y, 0));
    }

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

// A click puts the piece's box centred across the clicked column with its feet (the marker's row,
// the box's bottom) on the clicked cell; a click on the ground stands it on the ground, however
// deep into the ground the click fell. The marker lands right of the player's box, inside an
// enemy's.
TEST_F(LevelPiecesTest, APieceIsPlacedWithItsFeetAtTheClick)
{
    for (int x = 1; x < 59; ++x) {
        for (int y = 1; y <= 4; ++y) {
            stone(x, y);
        }
    }
    struct Case {
        int code, x, y, markerX, markerY;
        const char* where;
    };
    const Case cases[] = {
        {100, 20, 10, 21, 10, "in the air: the feet on the clicked cell"},
        {110, 40, 4, 42, 5, "on the ground's top cell"},
        {114, 8, 2, 10, 5, "deep in the ground"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(clickPiece(grid, piece(c.code), c.x, c.y), PieceClick::Placed) << c.where;
        const PlacedPiece placed = pieceAtClick(grid, piece(c.code), c.x, c.y);
        EXPECT_EQ(countPieces(c.code), 1) << c.where;
        const std::vector<PlacedPiece> all = placedPieces(grid);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const PlacedPiece& p) {
            return p.piece->code == c.code && p.x == c.markerX && p.y == c.markerY;
        })) << c.where;
        EXPECT_FALSE(pieceFits(grid, placed)) << c.where << ": the spot is taken now";
    }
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
        {110, 30, 10, "a stone cell inside the box"},
        {100, 1, 20, "the box crosses the stone frame"},
        {114, 58, 2, "the box leaves the world"},
        {110, 45, 18, "the box overlaps the exit door's box"},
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

// The game makes its objects where it takes the markers: the player's and an enemy's bottom on the
// marker's row and right edge on its left edge, a door's likewise.
TEST_F(LevelPiecesTest, ATakenPieceLeavesTheGridAndIsCentredWhereTheGameMakesItsObject)
{
    struct Case {
        int code;
        AEVec2 centre;
    };
    const Case cases[] = {
        {100, {51, 141}}, {101, {36, 165}}, {102, {36, 165}}, {110, {51, 141}}, {114, {51, 141}},
    };
    for (const Case& c : cases) {
        grid.clear();
        putMarker(c.code, 10, 20);
        const std::vector<PlacedPiece> taken = takePieces(grid);
        ASSERT_EQ(taken.size(), 1u) << c.code;
        EXPECT_EQ(taken[0].piece->code, c.code);
        EXPECT_EQ(grid.getElement(10, 20), nullptr) << c.code;
        const AEVec2 centre = pieceCentre(taken[0], 6);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.code;
        EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.code;
    }
}

TEST_F(LevelPiecesTest, PiecesAreTakenRowByRowFromTheBottomAndOnlyTheFirstStart)
{
    putMarker(110, 50, 30);
    putMarker(111, 40, 30);
    putMarker(102, 5, 35);
    putMarker(113, 20, 12);
    putMarker(100, 30, 37);
    putMarker(100, 10, 38);
    putMarker(115, 12, 25);

    std::vector<int> codes;
    for (const PlacedPiece& placed : takePieces(grid)) {
        codes.push_back(placed.piece->code);
    }
    EXPECT_EQ(codes, (std::vector<int>{113, 111, 110, 102, 100}));
    EXPECT_NE(grid.getElement(10, 38), nullptr) << "a level has one player: a second start stays";
    EXPECT_NE(grid.getElement(12, 25), nullptr) << "a code of no piece is no marker";
}
