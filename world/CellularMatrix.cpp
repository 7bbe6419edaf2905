#include "world/CellularMatrix.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

#include "render/Renderer.h"
#include "world/Random.h"
#include "world/StaticSolids.h"

namespace {

uint32_t paletteColourOf(const Element* e)
{
    return e ? Renderer::instance().paletteColour(e->colourIndex) : 0u;
}

} // namespace

int safeChunkCount(int cells, int wanted)
{
    return std::max(1, std::min(wanted, cells / (2 * CellularMatrix::workerReach + 1)));
}

unsigned CellularMatrix::defaultWorkerCount()
{
    return std::max(std::thread::hardware_concurrency(), 2u) - 1;
}

CellularMatrix::CellularMatrix(unsigned workerCount) : pool(workerCount) {}

CellularMatrix::~CellularMatrix()
{
    clear();
}

void CellularMatrix::init(int widthPx, int heightPx, int size)
{
    cellSize = size;
    seed = randomBits64();
    threadedTicks = 0;
    cols = pixelsToCells(widthPx);
    rows = pixelsToCells(heightPx);
    colours.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0u);
    cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), nullptr);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            bool border = y == 0 || y == rows - 1 || x == 0 || x == cols - 1;
            if (border) {
                setElement(x, y, new Stone(x, y, 0, randomColour(palette::frameStone)));
            }
        }
    }
    std::cout << rows << " | " << cols << "\n";
}

bool CellularMatrix::setElement(int x, int y, Element* e)
{
    if (!inBounds(x, y) || cells[at(x, y)]) {
        return false;
    }
    cells[at(x, y)] = e;
    e->x = x;
    e->y = y;
    colours[at(x, y)] = paletteColourOf(e);
    return true;
}

void CellularMatrix::placeElement(int x, int y, Element* e)
{
    cells[at(x, y)] = e;
    colours[at(x, y)] = paletteColourOf(e);
}

bool CellularMatrix::moveElement(Element* e, int x, int y)
{
    if (!inBounds(x, y)) {
        return false;
    }
    Element* other = cells[at(x, y)];
    int ox = e->x;
    int oy = e->y;
    cells[at(x, y)] = e;
    colours[at(x, y)] = paletteColourOf(e);
    cells[at(ox, oy)] = other;
    if (other) {
        other->x = ox;
        other->y = oy;
    }
    colours[at(ox, oy)] = paletteColourOf(other);
    e->x = x;
    e->y = y;
    return true;
}

void CellularMatrix::setCellColour(int x, int y, int colourIndex)
{
    colours[at(x, y)] = Renderer::instance().paletteColour(colourIndex);
}

void CellularMatrix::clear()
{
    for (Element*& cell : cells) {
        delete cell;
        cell = nullptr;
    }
}

int CellularMatrix::toCellX(float worldX) const
{
    return static_cast<int>(std::round(worldX / static_cast<float>(cellSize)));
}

int CellularMatrix::toCellY(float worldY) const
{
    return static_cast<int>(std::round(worldY / static_cast<float>(cellSize)));
}

CellularMatrix::LineTrace CellularMatrix::traceLine(int x0, int y0, int x1, int y1) const
{
    float dx = static_cast<float>(x1 - x0);
    float dy = static_cast<float>(y1 - y0);
    bool xMajor = std::fabs(dx) > std::fabs(dy);
    int sx = dx > 0 ? 1 : -1;
    int sy = dy > 0 ? 1 : -1;
    int major = static_cast<int>(xMajor ? std::fabs(dx) : std::fabs(dy));
    int minor = static_cast<int>(xMajor ? std::fabs(dy) : std::fabs(dx));
    float slope = (major == 0 || minor == 0) ? 0.0f
                                             : static_cast<float>(minor) / static_cast<float>(major);
    LineTrace trace{{static_cast<float>(x0), static_cast<float>(y0)}, {-1, -1}};
    for (int i = 1; i <= major; ++i) {
        int m = static_cast<int>(std::round(static_cast<float>(i) * slope));
        int stepX = xMajor ? i : m;
        int stepY = xMajor ? m : i;
        int cx = x0 + stepX * sx;
        int cy = y0 + stepY * sy;
        if (!inBounds(cx, cy) || cells[at(cx, cy)]) {
            trace.stop = {static_cast<float>(cx), static_cast<float>(cy)};
            break;
        }
        trace.lastFree = {static_cast<float>(cx), static_cast<float>(cy)};
    }
    return trace;
}

void CellularMatrix::step(double dt)
{
    updateChunk(dt, 0, 0, 1, 1);
}

// Four checkerboard phases: within a phase no two running chunks touch, not even at a corner, so
// elements may reach into the idle neighbouring chunks without locking. Which quarter goes first
// alternates from tick to tick. With one chunk row or column two of the phases are empty and cost
// nothing.
void CellularMatrix::stepThreaded(double dt, int chunkRows, int chunkCols)
{
    chunkRows = safeChunkCount(rows, chunkRows);
    chunkCols = safeChunkCount(cols, chunkCols);
    int p = threadedStepParity() ? 1 : 0;
    const uint64_t tickSeed = combineSeeds(seed, threadedTicks, 0);
    auto runPhase = [&](int firstRow, int firstCol) {
        const int phaseCols = (chunkCols - firstCol + 1) / 2;
        const int phaseChunks = ((chunkRows - firstRow + 1) / 2) * phaseCols;
        if (phaseChunks == 0) {
            return;
        }
        pool.runEach(phaseChunks, [&](int k) {
            const int r = firstRow + 2 * (k / phaseCols);
            const int c = firstCol + 2 * (k % phaseCols);
            const ScopedRandomSeed chunkSeed(
                combineSeeds(tickSeed, static_cast<uint64_t>(r), static_cast<uint64_t>(c)));
            updateChunk(dt, r, c, chunkRows, chunkCols);
        });
    };
    runPhase(p, p);
    runPhase(p, 1 - p);
    runPhase(1 - p, p);
    runPhase(1 - p, 1 - p);
    ++threadedTicks;
}

// The last chunk row and column reach to the grid's edge, so the chunks cover every cell. Cells are
// visited as step visits the whole grid: rows from the bottom up, each row from left to right.
void CellularMatrix::updateChunk(double dt, int chunkRow, int chunkCol, int chunkRows, int chunkCols)
{
    int chunkHeight = rows / chunkRows;
    int chunkWidth = cols / chunkCols;
    int top = chunkRow == chunkRows - 1 ? rows : (chunkRow + 1) * chunkHeight;
    int right = chunkCol == chunkCols - 1 ? cols : (chunkCol + 1) * chunkWidth;
    for (int y = chunkRow * chunkHeight; y < top; ++y) {
        for (int x = chunkCol * chunkWidth; x < right; ++x) {
            if (Element* e = cells[at(x, y)]) {
                e->update(*this, dt);
            }
        }
    }
}

void CellularMatrix::resetUpdatedFlags()
{
    resetUpdatedFlagsOfRows(0, rows);
}

void CellularMatrix::resetUpdatedFlagsThreaded()
{
    constexpr int bands = 16;
    pool.runEach(bands, [this](int band) {
        resetUpdatedFlagsOfRows(band * rows / bands, (band + 1) * rows / bands);
    });
}

void CellularMatrix::resetUpdatedFlagsOfRows(int firstRow, int endRow)
{
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(at(0, firstRow));
    const auto end = cells.begin() + static_cast<std::ptrdiff_t>(at(0, endRow));
    for (auto cell = first; cell != end; ++cell) {
        if (*cell) {
            (*cell)->updated = false;
        }
    }
}
