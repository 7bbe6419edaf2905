// A copy of every cell of a world as it stood at one moment, kept compact (runs of equal cells)
// so that a long undo history of a mostly empty world costs little.
#pragma once

#include <cstdint>
#include <vector>

class CellularMatrix;

class WorldSnapshot final {
public:
    explicit WorldSnapshot(const CellularMatrix& grid);

    // Puts every cell back as it was, colours included; false (nothing changed) when the grid is
    // not of the snapshot's size.
    bool restore(CellularMatrix& grid) const;

private:
    // What a cell holds: its material (or a marker's code, or -1 when empty), mesh and colours.
    struct Cell {
        int32_t code;
        bool marker;
        uint8_t mesh;
        uint8_t colour;
        uint8_t shownColour;

        bool operator==(const Cell&) const = default;
    };
    struct Run {
        Cell cell;
        uint32_t length;
    };

    static Cell cellAt(const CellularMatrix& grid, int x, int y);

    int cols;
    int rows;
    std::vector<Run> runs;
};
