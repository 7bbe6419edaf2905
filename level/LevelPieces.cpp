#include "level/LevelPieces.h"

#include <algorithm>

#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

namespace {

constexpr int startCode = 100;
constexpr int exitCode = 101;

// The boxes are those the game gives the objects it makes from the markers: the player 18 x 42,
// a door 48 x 90, an enemy 50 x 50 and a worm's head 25 x 25, their bottom on the marker's row and
// their right edge on the marker's left edge.
const std::vector<LevelPiece> pieces = {
    {startCode, "start", -3, 0, 0, 6, -9, 21, 18, 42},
    {exitCode, "exit door", -8, 0, 0, 14, -24, 45, 48, 90},
    {102, "entrance door", -8, 0, 0, 14, -24, 45, 48, 90},
    {110, "grunt", -6, 2, 0, 7, -9, 21, 50, 50},
    {111, "insect", -6, 2, 0, 7, -9, 21, 50, 50},
    {112, "turret", -6, 2, 0, 7, -9, 21, 50, 50},
    {113, "mage", -6, 2, 0, 7, -9, 21, 50, 50},
    {114, "worm", -4, 0, 0, 5, -9, 21, 25, 25},
};

bool boxHolds(const PlacedPiece& placed, int x, int y)
{
    const LevelPiece& piece = *placed.piece;
    return x >= placed.x + piece.left && x <= placed.x + piece.right &&
           y >= placed.y + piece.bottom && y <= placed.y + piece.top;
}

bool boxesOverlap(const PlacedPiece& a, const PlacedPiece& b)
{
    return a.x + a.piece->left <= b.x + b.piece->right &&
           b.x + b.piece->left <= a.x + a.piece->right &&
           a.y + a.piece->bottom <= b.y + b.piece->top &&
           b.y + b.piece->bottom <= a.y + a.piece->top;
}

bool fits(const CellularMatrix& grid, const PlacedPiece& candidate,
          const std::vector<PlacedPiece>& others)
{
    const LevelPiece& piece = *candidate.piece;
    for (int y = candidate.y + piece.bottom; y <= candidate.y + piece.top; ++y) {
        for (int x = candidate.x + piece.left; x <= candidate.x + piece.right; ++x) {
            if (!grid.inBounds(x, y) || grid.getElement(x, y)) {
                return false;
            }
        }
    }
    return std::none_of(others.begin(), others.end(),
                        [&](const PlacedPiece& other) { return boxesOverlap(candidate, other); });
}

void removeMarker(CellularMatrix& grid, const PlacedPiece& placed)
{
    delete grid.getElement(placed.x, placed.y);
    grid.placeElement(placed.x, placed.y, nullptr);
}

} // namespace

const std::vector<LevelPiece>& levelPieces()
{
    return pieces;
}

const LevelPiece* pieceOfCode(int code)
{
    auto found = std::find_if(pieces.begin(), pieces.end(),
                              [code](const LevelPiece& piece) { return piece.code == code; });
    return found == pieces.end() ? nullptr : &*found;
}

std::vector<PlacedPiece> placedPieces(const CellularMatrix& grid)
{
    std::vector<PlacedPiece> placed;
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* cell = grid.getElement(x, y);
            if (!cell || cell->type != ElementType::SpecialTile) {
                continue;
            }
            const int code = static_cast<const SpecialTile*>(cell)->code;
            if (const LevelPiece* piece = pieceOfCode(code)) {
                placed.push_back({piece, x, y});
            }
        }
    }
    return placed;
}

bool removePieceAt(CellularMatrix& grid, int x, int y)
{
    for (const PlacedPiece& placed : placedPieces(grid)) {
        if (boxHolds(placed, x, y)) {
            removeMarker(grid, placed);
            return true;
        }
    }
    return false;
}

PieceClick clickPiece(CellularMatrix& grid, const LevelPiece& piece, int x, int y)
{
    if (removePieceAt(grid, x, y)) {
        return PieceClick::Removed;
    }
    std::vector<PlacedPiece> others = placedPieces(grid);
    const PlacedPiece candidate{&piece, x - (piece.left + piece.right) / 2,
                                y - (piece.bottom + piece.top) / 2};
    if (!fits(grid, candidate, others)) {
        return PieceClick::NoRoom;
    }
    if (piece.code == startCode) {
        for (const PlacedPiece& other : others) {
            if (other.piece->code == startCode) {
                removeMarker(grid, other);
            }
        }
    }
    grid.setElement(candidate.x, candidate.y,
                    new SpecialTile(piece.code, candidate.x, candidate.y, 0));
    return PieceClick::Placed;
}

std::string missingPieces(const CellularMatrix& grid)
{
    std::vector<int> codes;
    for (const PlacedPiece& placed : placedPieces(grid)) {
        codes.push_back(placed.piece->code);
    }
    return missingPieces(codes);
}

std::string missingPieces(const std::vector<int>& codes)
{
    const bool start = std::find(codes.begin(), codes.end(), startCode) != codes.end();
    const bool exit = std::find(codes.begin(), codes.end(), exitCode) != codes.end();
    if (start && exit) {
        return "";
    }
    if (!start && !exit) {
        return "a start and an exit door";
    }
    return start ? "an exit door" : "a start";
}
