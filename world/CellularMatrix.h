// The world of the falling-sand simulation: a grid of cells, each holding at most one element, with
// a parallel grid of pixel colours from which the world is drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/AEMath.h"
#include "world/ChunkSchedule.h"
#include "world/Element.h"
#include "world/ThreadPool.h"

class CellularMatrix final {
public:
    // The threaded step runs on workerCount threads beside the calling one, which takes chunks too.
    explicit CellularMatrix(unsigned workerCount = defaultWorkerCount());
    // One worker for every core but the caller's; at least one.
    static unsigned defaultWorkerCount();
    ~CellularMatrix();
    CellularMatrix(const CellularMatrix&) = delete;
    CellularMatrix& operator=(const CellularMatrix&) = delete;

    // Builds an empty grid of widthPx x heightPx pixels framed by stone and prints "rows | cols".
    // The grid's own seed, for its threaded steps, is the calling thread's next draw, so a world
    // built after seedRandom(n) runs the same course every time.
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
    void setCellColour(int x, int y, int colourIndex);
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

    // How far from its own cell an element may read or write during its update on a worker thread.
    // Chunks that are not neighbours are a whole chunk apart, so two workers can never touch the
    // same cell while every chunk is more than twice this reach high and wide.
    static constexpr int workerReach = 8;

    void step(double dt);
    // The same tick on the worker threads, chunk by chunk in the order of a ChunkSchedule. A
    // schedule whose chunks would be too small for the reach runs with fewer, larger chunks
    // instead. Each chunk draws from a generator seeded from the grid's seed, the tick and the
    // chunk, so the result does not depend on which worker ran which chunk, nor on how many workers
    // there are.
    void stepThreaded(double dt, int chunkRows, int chunkCols);
    // The game's threaded step: chunks are bands of rows as wide as the grid, as thin as the reach
    // allows. A band's cells, colours and (mostly) elements lie together in memory, where the short
    // row pieces of narrow chunks cost a third more per cell; a band waits for two neighbours, not
    // eight; and thin bands share out the work evenly where it gathers, as in a pool of water.
    void stepThreaded(double dt) { stepThreaded(dt, threadedBands, 1); }
    // More bands than any grid has rows, which the step cuts down to the thinnest safe ones.
    static constexpr int threadedBands = 1 << 16;
    void updateChunk(double dt, int chunkRow, int chunkCol, int chunkRows, int chunkCols);
    // The number, counted from 1, of the tick running now or, between ticks, of the next one.
    // Every step and threaded step moves it on.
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
    void clearColours() { std::fill(colours.begin(), colours.end(), 0u); }

    // Which colour of the chunks the next threaded step runs first: false starts with even chunk
    // rows and columns, true with odd ones; flipped after every tick.
    bool threadedStepParity() const { return ticks % 2 == 1; }

    int getRows() const { return rows; }
    int getCols() const { return cols; }
    int getCellSize() const { return cellSize; }
    int getWidthPx() const { return cols * cellSize; }
    int getHeightPx() const { return rows * cellSize; }
    // Colour of cell (x, y), bytes in memory R, G, B, A; 0 for an empty cell.
    uint32_t getColour(int x, int y) const { return colours[at(x, y)]; }

private:
    void updateRow(double dt, int y, int left, int right);
    // The grids are stored row after row, the bottom row first.
    size_t at(int x, int y) const
    {
        return static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x);
    }

    int rows = 0;
    int cols = 0;
    int cellSize = 0;
    std::vector<uint32_t> colours;
    std::vector<Element*> cells;
    // Whether the cell holds an element that acts in ticks (one that is not a static solid).
    std::vector<uint8_t> acting;
    // The last tick in which the element of the cell had its turn; 0 for one that never had. Kept
    // beside the grid rather than in the elements: an element that merely had its turn is then not
    // written to, so a neighbour's update on another core can read it from its own cache.
    std::vector<uint32_t> turns;
    uint64_t seed = 0;
    // The ticks run since init.
    uint64_t ticks = 0;
    ChunkSchedule schedule;
    ThreadPool pool;
};

// How many chunks of a threaded step fit along `cells` rows or columns: as many as wanted, but
// never so many that a chunk is no more than twice the worker reach; at least one.
int safeChunkCount(int cells, int wanted);
