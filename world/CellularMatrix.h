// The world of the falling-sand simulation: a grid of cells, each holding at most one element, with
// a parallel grid of the cells' palette colours from which the world is drawn. WorldStepper runs
// its ticks.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/AEMath.h"
#include "world/Element.h"

class CellularMatrix final {
public:
    CellularMatrix() = default;
    ~CellularMatrix();
    CellularMatrix(const CellularMatrix&) = delete;
    CellularMatrix& operator=(const CellularMatrix&) = delete;

    // Builds an empty grid of widthPx x heightPx pixels framed by stone and prints "rows | cols".
    void init(int widthPx, int heightPx, int cellSize);

    bool inBounds(int x, int y) const { return x >= 0 && x < cols && y >= 0 && y < rows; }
    // Null for an empty cell and for any place outside the grid.
    Element* getElement(int x, int y) const { return inBounds(x, y) ? cells[at(x, y)] : nullptr; }
    // Stores e into an empty in-bounds cell; false (and nothing changed) otherwise.
    bool setElement(int x, int y, Element* e);
    // Stores e (or null) unconditionally, without deleting the old occupant or touching e's x, y.
    void placeElement(int x, int y, Element* e);
    // Swaps e with the occupant of (x, y); false when (x, y) is outside the grid.
    bool moveElement(Element* e, int x, int y);
    void setCellColour(int x, int y, int colourIndex)
    {
        colours[at(x, y)] = storedColour(colourIndex);
        wake(x, y);
    }
    // Deletes every element; the colours stay as they were.
    void clear();

    int pixelsToCells(int pixels) const { return pixels / cellSize; }
    int toCellX(float worldX) const;
    int toCellY(float worldY) const;
    // The walk from (x0, y0) towards (x1, y1): the last free in-bounds cell (the start excluded, so
    // the start itself when the first step is taken), and the cell that stopped the walk, occupied
    // or outside the grid; (-1, -1) when the walk reached its end.
    struct LineTrace {
        AEVec2 lastFree;
        AEVec2 stop;
    };
    LineTrace traceLine(int x0, int y0, int x1, int y1) const;
    AEVec2 lastFreeCellOnLine(int x0, int y0, int x1, int y1) const
    {
        return traceLine(x0, y0, x1, y1).lastFree;
    }

    // Regions of the grid where nothing can change sleep: a tick passes over them. A region wakes
    // for the rest of the tick and the next one when a cell in it or next to it changes, and stays
    // awake while one of its elements is busy (draws a number, or keeps a timer or counter going).
    // An element at rest does nothing in its update while the eight cells around it stay as they
    // are, so the world runs the same course as with every region awake.
    static constexpr int regionShift = 5;
    static constexpr int regionSize = 1 << regionShift;
    // Wakes the regions within one cell of (x, y). Every change through the grid's own calls does
    // this; a change made to an element directly (a charge from outside the world) must too.
    void wake(int x, int y);
    // Every region awake in every tick: the course every sleeping region must match.
    void keepRegionsAwake(bool on) { regionsAlwaysAwake = on; }
    // The regions the tick running now, or the next one, visits.
    int awakeRegions() const;
    int getRegionRows() const { return regionRows; }
    // Whether a cell of the row of regions may have changed since the last call for it: every
    // change marks its row of regions (and so does a busy element, which may change nothing).
    bool takeRegionRowChange(int regionRow)
    {
        const size_t row = static_cast<size_t>(regionRow);
        return regionRowChanged[row].exchange(0, std::memory_order_relaxed) != 0;
    }

    // Updates the acting cells of one chunk of chunkRows x chunkCols chunks, each element through a
    // Neighbourhood of the given reach around its cell.
    void updateChunk(double dt, int chunkRow, int chunkCol, int chunkRows, int chunkCols, int reach);
    // Ends the tick running now: the next one begins.
    void endTick() { ++ticks; }
    // The ticks run since init.
    uint64_t ticksRun() const { return ticks; }
    // The number, counted from 1, of the tick running now or, between ticks, of the next one.
    uint32_t currentTick() const { return static_cast<uint32_t>(ticks + 1); }
    // The first call for an element in a tick returns true, later ones false: keeps an element that
    // moved into a cell visited later from acting twice. The mark moves with the element.
    bool takeTurn(int x, int y)
    {
        uint32_t& turn = turns[at(x, y)];
        if (turn == currentTick()) {
            return false;
        }
        turn = currentTick();
        return true;
    }
    bool hasActedIn(int x, int y, uint32_t tick) const { return turns[at(x, y)] == tick; }

    // Every cell's colour back to 0, as for an empty cell.
    void clearColours()
    {
        std::fill(colours.begin(), colours.end(), 0u);
        wakeEveryRegion();
    }

    int getRows() const { return rows; }
    int getCols() const { return cols; }
    int getCellSize() const { return cellSize; }
    int getWidthPx() const { return cols * cellSize; }
    int getHeightPx() const { return rows * cellSize; }
    // The palette colour of cell (x, y); noColour, outside the palette, for an empty cell. The
    // world stage turns them into the pixels of the world texture.
    int getColourIndex(int x, int y) const { return colours[at(x, y)] - 1; }
    static constexpr int noColour = -1;

private:
    void updateRow(double dt, int y, int left, int right, int reach);
    void updateCells(double dt, int y, int left, int right, int reach);
    bool regionAwake(int regionRow, int regionCol) const;
    bool regionRowAwake(int regionRow) const;
    void wakeEveryRegion();
    void wakeRegionRow(int regionRow, uint32_t until);
    // A colour is kept as its palette index + 1 in a byte, so that a zeroed buffer holds no
    // colours. Any index outside the palette is drawn alike, as nothing.
    static uint8_t storedColour(int colourIndex)
    {
        return colourIndex >= 0 && colourIndex < 255 ? static_cast<uint8_t>(colourIndex + 1) : 0;
    }
    // The grids are stored row after row, the bottom row first.
    size_t at(int x, int y) const
    {
        return static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x);
    }

    int rows = 0;
    int cols = 0;
    int cellSize = 0;
    std::vector<uint8_t> colours;
    std::vector<Element*> cells;
    // Whether the cell holds an element that acts in ticks (one that is not a static solid).
    std::vector<uint8_t> acting;
    // The last tick in which the element of the cell had its turn; 0 for one that never had. Kept
    // beside the grid rather than in the elements: an element that merely had its turn is then not
    // written to, so a neighbour's update on another core can read it from its own cache.
    std::vector<uint32_t> turns;
    uint64_t ticks = 0;
    // Per region (row after row), and per row of regions: the last tick in which it is awake; per
    // row of regions, whether it changed since it was last taken. Written by the chunks of a
    // threaded tick at once where a region spans two of them.
    int regionCols = 0;
    int regionRows = 0;
    std::vector<std::atomic<uint32_t>> regionAwakeUntil;
    std::vector<std::atomic<uint32_t>> regionRowAwakeUntil;
    std::vector<std::atomic<uint8_t>> regionRowChanged;
    bool regionsAlwaysAwake = false;
};

