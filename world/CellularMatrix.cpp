#include "world/CellularMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "core/Random.h"
#include "render/Palette.h"
#include "world/Neighbourhood.h"
#include "world/StaticSolids.h"

namespace {

int colourIndexOf(const Element* e)
{
    return e ? e->colourIndex : CellularMatrix::noColour;
}

} // namespace

CellularMatrix::~CellularMatrix()
{
    clear();
}

void CellularMatrix::init(int widthPx, int heightPx, int size)
{
    cellSize = size;
    ticks = 0;
    cols = pixelsToCells(widthPx);
    rows = pixelsToCells(heightPx);
    colours.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), nullptr);
    acting.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    turns.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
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
    placeElement(x, y, e);
    e->x = x;
    e->y = y;
    return true;
}

void CellularMatrix::placeElement(int x, int y, Element* e)
{
    const size_t cell = at(x, y);
    cells[cell] = e;
    acting[cell] = e && e->actsInTicks() ? 1 : 0;
    turns[cell] = 0;
    colours[cell] = storedColour(colourIndexOf(e));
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
    colours[at(x, y)] = storedColour(e->colourIndex);
    cells[at(ox, oy)] = other;
    std::swap(acting[at(x, y)], acting[at(ox, oy)]);
    std::swap(turns[at(x, y)], turns[at(ox, oy)]);
    if (other) {
        other->x = ox;
        other->y = oy;
    }
    colours[at(ox, oy)] = storedColour(colourIndexOf(other));
    e->x = x;
    e->y = y;
    return true;
}

void CellularMatrix::clear()
{
    for (Element*& cell : cells) {
        delete cell;
        cell = nullptr;
    }
    std::fill(acting.begin(), acting.end(), 0);
    std::fill(turns.begin(), turns.end(), 0);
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

// The last chunk row and column reach to the grid's edge, so the chunks cover every cell. Cells are
// visited as step visits the whole grid: rows from the bottom up, each row from left to right.
void CellularMatrix::updateChunk(double dt, int chunkRow, int chunkCol, int chunkRows, int chunkCols,
                                 int reach)
{
    int chunkHeight = rows / chunkRows;
    int chunkWidth = cols / chunkCols;
    int top = chunkRow == chunkRows - 1 ? rows : (chunkRow + 1) * chunkHeight;
    int right = chunkCol == chunkCols - 1 ? cols : (chunkCol + 1) * chunkWidth;
    for (int y = chunkRow * chunkHeight; y < top; ++y) {
        updateRow(dt, y, chunkCol * chunkWidth, right, reach);
    }
}

// Most cells of a world are empty or static: eight of them are passed at a time when none acts.
// Only an update changes the cells, so eight cells found idle stay idle until the sweep is past.
void CellularMatrix::updateRow(double dt, int y, int left, int right, int reach)
{
    const uint8_t* actingRow = acting.data() + at(0, y);
    Element* const* cellRow = cells.data() + at(0, y);
    int x = left;
    while (x < right) {
        uint64_t eight = 0;
        if (x + 8 <= right) {
            std::memcpy(&eight, actingRow + x, sizeof eight);
            if (eight == 0) {
                x += 8;
                continue;
            }
        }
        if (actingRow[x]) {
            Neighbourhood cells(*this, x, y, reach);
            cellRow[x]->update(cells, dt);
        }
        ++x;
    }
}
