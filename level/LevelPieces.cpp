/*
 * Holds the table of level pieces built from LevelPieceTable.inc, and the grid operations on their
 * markers. Each piece lives in the grid as one SpecialTile cell whose code names it, and its box
 * is that cell plus the table's left, right, bottom and top offsets. No list of pieces is kept:
 * every query rescans the grid through placedPieces, so a marker added or removed anywhere is seen
 * at once. Placing goes through pieceAtClick, then pieceFits, then, for a start, removal of the
 * old start.
 */
#include "level/LevelPieces.h"

#include <algorithm>

#include "world/CellularMatrix.h"
#include "world/StaticSolids.h"

namespace {

const std::vector<LevelPiece> pieces = {
#define LEVEL_PIECE(code, kind, name, label, sprite, left, right, bottom, top, centreX, centreY,   \
                    width, height)                                                                \
    {code, PieceKind::kind, name, label, sprite, left, right, bottom, top, centreX, centreY, width, \
     height},
#include "level/LevelPieceTable.inc"
#undef LEVEL_PIECE
};

// Inclusive bounds: a box with left -2 and right 2 around x 10 covers columns 8 to 12.
bool boxHolds(const PlacedPiece& placed, int x, int y)
{
    const LevelPiece& piece = *placed.piece;
    return x >= placed.x + piece.left && x <= placed.x + piece.right &&
           y >= placed.y + piece.bottom && y <= placed.y + piece.top;
}

// Inclusive intervals on both axes: boxes sharing a row or column overlap, while boxes merely
// touching side by side do not.
bool boxesOverlap(const PlacedPiece& a, const PlacedPiece& b)
{
    return a.x + a.piece->left <= b.x + b.piece->right &&
           b.x + b.piece->left <= a.x + a.piece->right &&
           a.y + a.piece->bottom <= b.y + b.piece->top &&
           b.y + b.piece->bottom <= a.y + a.piece->top;
}

// The element is read from the cell and deleted before the cell is set to null, so the cell is
// left holding no freed pointer.
void removeMarker(CellularMatrix& grid, const PlacedPiece& placed)
{
    delete grid.getElement(placed.x, placed.y);
    grid.placeElement(placed.x, placed.y, nullptr);
}

} // namespace

bool pieceFits(const CellularMatrix& grid, const PlacedPiece& candidate)
{
    // The candidate is not in the grid yet, so it is never among the others it is tested against.
    const std::vector<PlacedPiece> others = placedPieces(grid);
    const LevelPiece& piece = *candidate.piece;
    for (int y = candidate.y + piece.bottom; y <= candidate.y + piece.top; ++y) {
        for (int x = candidate.x + piece.left; x <= candidate.x + piece.right; ++x) {
            // Any element blocks, whether material or another marker.
            if (!grid.inBounds(x, y) || grid.getElement(x, y)) {
                return false;
            }
        }
    }
    // Other boxes are checked too, since their empty cells pass the cell test above.
    return std::none_of(others.begin(), others.end(),
                        [&](const PlacedPiece& other) { return boxesOverlap(candidate, other); });
}


const std::vector<LevelPiece>& levelPieces()
{
    return pieces;
}

int pieceCode(PieceKind kind)
{
    auto found = std::find_if(pieces.begin(), pieces.end(),
                              [kind](const LevelPiece& piece) { return piece.kind == kind; });
    return found->code;
}

const LevelPiece* pieceOfCode(int code)
{
    auto found = std::find_if(pieces.begin(), pieces.end(),
                              [code](const LevelPiece& piece) { return piece.code == code; });
    // The pointer is into the namespace-scope table, so it stays valid for the program's life.
    return found == pieces.end() ? nullptr : &*found;
}

std::vector<PlacedPiece> placedPieces(const CellularMatrix& grid)
{
    std::vector<PlacedPiece> placed;
    // Rows from y = 0 upward, each left to right, so the bottom row comes first; takePieces
    // depends on this order.
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            const Element* cell = grid.getElement(x, y);
            // SpecialTile cells whose code is no piece's are skipped silently.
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

std::vector<PlacedPiece> takePieces(CellularMatrix& grid)
{
    std::vector<PlacedPiece> taken;
    bool startTaken = false;
    for (const PlacedPiece& placed : placedPieces(grid)) {
        const bool start = placed.piece->kind == PieceKind::Start;
        // Only the first start in scan order (lowest, then leftmost) is taken; any later one stays
        // in the grid as a cell.
        if (start && startTaken) {
            continue;
        }
        startTaken = startTaken || start;
        removeMarker(grid, placed);
        taken.push_back(placed);
    }
    return taken;
}

AEVec2 pieceCentre(const PlacedPiece& placed, float cellSize)
{
    // Marker cell x = 4 with cellSize 6 and centreX 3 gives 6 * 4 + 3 = 27 pixels.
    return {cellSize * static_cast<float>(placed.x) + placed.piece->centreX,
            cellSize * static_cast<float>(placed.y) + placed.piece->centreY};
}

bool removePieceAt(CellularMatrix& grid, int x, int y)
{
    for (const PlacedPiece& placed : placedPieces(grid)) {
        // The first box in scan order that holds the cell wins.
        if (boxHolds(placed, x, y)) {
            removeMarker(grid, placed);
            return true;
        }
    }
    return false;
}

PlacedPiece pieceAtClick(const CellularMatrix& grid, const LevelPiece& piece, int x, int y)
{
    // Climbs from the click row while cells are occupied; a click on a floor three cells thick
    // ends on the empty cell just above it.
    int feet = y;
    while (grid.getElement(x, feet)) {
        ++feet;
    }
    // When the climb runs off the grid, the click row is used as clicked.
    if (!grid.inBounds(x, feet)) {
        feet = y;
    }
    // With left -2, right 4 and bottom -1, the marker goes to x - 1 and feet + 1, so the box spans
    // x - 3 to x + 3 with its bottom row on feet.
    return {&piece, x - (piece.left + piece.right) / 2, feet - piece.bottom};
}

PieceClick clickPiece(CellularMatrix& grid, const LevelPiece& piece, int x, int y)
{
    // A click inside any existing box removes that piece, whatever piece is selected.
    if (removePieceAt(grid, x, y)) {
        return PieceClick::Removed;
    }
    const PlacedPiece candidate = pieceAtClick(grid, piece, x, y);
    if (!pieceFits(grid, candidate)) {
        return PieceClick::NoRoom;
    }
    // Old starts go only once the new one is known to fit, so a refused start leaves the old one
    // in place.
    if (piece.kind == PieceKind::Start) {
        for (const PlacedPiece& other : placedPieces(grid)) {
            if (other.piece->kind == PieceKind::Start) {
                removeMarker(grid, other);
            }
        }
    }
    // The grid takes the new element, as removeMarker's delete shows.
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
    const auto holds = [&codes](PieceKind kind) {
        // Codes are looked up through pieceCode, so the check follows the table's codes.
        return std::find(codes.begin(), codes.end(), pieceCode(kind)) != codes.end();
    };
    const bool start = holds(PieceKind::Start);
    const bool exit = holds(PieceKind::ExitDoor);
    if (start && exit) {
        return "";
    }
    if (!start && !exit) {
        return "a start and an exit door";
    }
    // Exactly one of the two is present here.
    return start ? "an exit door" : "a start";
}
