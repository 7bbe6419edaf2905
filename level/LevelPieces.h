// The pieces a level file places with marker cells (the start, the doors, the enemies): where each
// one's box lies around its marker, how the editor puts them into a world and takes them out, and
// how the game takes them out to make its objects.
#pragma once

#include <string>
#include <vector>

#include "core/engine/AEMath.h"

class CellularMatrix;

enum class PieceKind {
#define LEVEL_PIECE(code, kind, ...) kind,
#include "level/LevelPieceTable.inc"
#undef LEVEL_PIECE
};

struct LevelPiece {
    int code;
    PieceKind kind;
    const char* name;
    // The editor's palette label, and the picture it draws the piece with (null: none).
    const char* label;
    const char* sprite;
    // The cells the piece's box covers, counted from its marker cell (which lies inside them).
    int left, right, bottom, top;
    // The sprite's centre in world pixels from the marker cell's centre, and its size.
    float centreX, centreY, width, height;
};

// A piece standing in a world: its marker's cell.
struct PlacedPiece {
    const LevelPiece* piece;
    int x, y;
};

enum class PieceClick { Placed, Removed, NoRoom };

// The start, the exit door, the entrance door and the five enemies, in palette order.
const std::vector<LevelPiece>& levelPieces();
// The piece a marker code stands for; null for any other code.
const LevelPiece* pieceOfCode(int code);
// The marker code of a kind of piece.
int pieceCode(PieceKind kind);

// Every marker of a known piece in the grid, scanning rows upward.
std::vector<PlacedPiece> placedPieces(const CellularMatrix& grid);
// Takes out of the grid the markers the game makes objects of, in the order of placedPieces: every
// piece's but a second start's, which stays a cell, since a level has one player.
std::vector<PlacedPiece> takePieces(CellularMatrix& grid);
// Where the game puts the centre of a piece's object: its sprite's centre, for a grid of cells
// cellSize pixels wide.
AEVec2 pieceCentre(const PlacedPiece& placed, float cellSize);
// Where a click at cell (x, y) puts the piece: its box centred across the click, its feet (the
// marker's row) on the click, or on the first empty cell above when the click fell on solid
// ground, so that a click on a floor stands the piece on it.
PlacedPiece pieceAtClick(const CellularMatrix& grid, const LevelPiece& piece, int x, int y);
// Every cell of the piece's box is inside the grid, empty and clear of other pieces' boxes.
bool pieceFits(const CellularMatrix& grid, const PlacedPiece& candidate);
// A click at cell (x, y) takes away the piece whose box holds it; else it places the piece at
// pieceAtClick when it fits there. There is only one start: a new one replaces the old.
PieceClick clickPiece(CellularMatrix& grid, const LevelPiece& piece, int x, int y);
// Takes away the marker of the piece whose box holds cell (x, y); false when there is none.
bool removePieceAt(CellularMatrix& grid, int x, int y);
// What a world lacks to be played, in plain words ("a start and an exit door", "an exit door"),
// or an empty string when it has a start and an exit.
std::string missingPieces(const CellularMatrix& grid);
// The same for the codes of a level file.
std::string missingPieces(const std::vector<int>& codes);
