/*
 * Keeps the element grid and its side arrays (colour, acting flag, turn stamp) in step: each
 * placement or swap writes all of them together and wakes the regions around the changed cells. A
 * tick sweeps a chunk from the bottom up, skipping sleeping rows of regions, then sleeping regions
 * within a row, then runs of eight idle cells, and calls each acting element's update through a
 * Neighbourhood. Wake stamps are tick numbers, so a region falls asleep by itself once the tick
 * count passes its stamp, with nothing to reset. init must run first, since it sizes every array.
 */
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

// An empty cell's index, noColour, lies outside the palette, so storedColour turns it into 0.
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
    // Cells are counted by integer division, so leftover pixels are dropped: 1000 px at size 8
    // give 125 columns, at size 3 give 333.
    cols = pixelsToCells(widthPx);
    rows = pixelsToCells(heightPx);
    colours.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), nullptr);
    acting.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    turns.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
    // Regions are counted rounding up, so a partial region covers the last cells: 100 columns give
    // (100 + 31) >> 5 = 4 regions, the last holding 4 columns.
    regionCols = (cols + regionSize - 1) >> regionShift;
    regionRows = (rows + regionSize - 1) >> regionShift;
    const size_t regions = static_cast<size_t>(regionRows * regionCols);
    // Atomics can be neither copied nor moved, so these vectors cannot be resized and are rebuilt
    // whole; their stamps start at 0, below tick 1, so regions begin asleep except where the
    // frame's placements wake them.
    regionAwakeUntil = std::vector<std::atomic<uint32_t>>(regions);
    regionRowAwakeUntil = std::vector<std::atomic<uint32_t>>(static_cast<size_t>(regionRows));
    regionRowChanged = std::vector<std::atomic<uint8_t>>(static_cast<size_t>(regionRows));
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
    // On false e is not stored, so clear will not delete it and the caller keeps it.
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
    // A null or non-acting element leaves the flag 0, so the eight-cell skip in updateCells passes
    // it; the turn stamp goes back to 0, so a newly placed element may still take its turn in this
    // tick.
    acting[cell] = e && e->actsInTicks() ? 1 : 0;
    turns[cell] = 0;
    colours[cell] = storedColour(colourIndexOf(e));
    wake(x, y);
}

bool CellularMatrix::moveElement(Element* e, int x, int y)
{
    if (!inBounds(x, y)) {
        return false;
    }
    // e must sit at (e->x, e->y), which is read as its old cell. The occupant is read before (x,
    // y) is overwritten; a null one leaves e's old cell empty, and moving e onto its own cell
    // changes nothing, since other is then e.
    Element* other = cells[at(x, y)];
    int ox = e->x;
    int oy = e->y;
    cells[at(x, y)] = e;
    colours[at(x, y)] = storedColour(e->colourIndex);
    cells[at(ox, oy)] = other;
    // Acting flags and turn stamps swap with the elements, so an element that already had its turn
    // cannot act again after moving into a cell the sweep reaches later.
    std::swap(acting[at(x, y)], acting[at(ox, oy)]);
    std::swap(turns[at(x, y)], turns[at(ox, oy)]);
    if (other) {
        other->x = ox;
        other->y = oy;
    }
    colours[at(ox, oy)] = storedColour(colourIndexOf(other));
    e->x = x;
    e->y = y;
    wake(x, y);
    wake(ox, oy);
    return true;
}

void CellularMatrix::clear()
{
    // The grid owns every element it holds: each is deleted here, and the destructor calls this.
    for (Element*& cell : cells) {
        delete cell;
        cell = nullptr;
    }
    std::fill(acting.begin(), acting.end(), 0);
    std::fill(turns.begin(), turns.end(), 0);
    // Every region wakes, so elements resting beside removed cells are updated in the next tick.
    wakeEveryRegion();
}

int CellularMatrix::toCellX(float worldX) const
{
    // Rounds to the nearest cell, halves away from zero: with size 4, 5.9 gives 1 and 6.0 gives 2.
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
    // The axis with the larger distance takes one cell per step and the other follows the rounded
    // slope; a tie makes y major. From (0, 0) to (4, 2) the slope 0.5 visits (1, 1), (2, 1), (3,
    // 2), (4, 2), as round sends 0.5 and 1.5 up.
    bool xMajor = std::fabs(dx) > std::fabs(dy);
    int sx = dx > 0 ? 1 : -1;
    int sy = dy > 0 ? 1 : -1;
    int major = static_cast<int>(xMajor ? std::fabs(dx) : std::fabs(dy));
    int minor = static_cast<int>(xMajor ? std::fabs(dy) : std::fabs(dx));
    float slope = (major == 0 || minor == 0) ? 0.0f
                                             : static_cast<float>(minor) / static_cast<float>(major);
    // lastFree starts at the start cell, which is never tested, and stays there when the first
    // step is blocked, or when start and end coincide, since major is then 0 and no step is taken.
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

namespace {

void keepAwakeUntil(std::atomic<uint32_t>& awakeUntil, uint32_t tick)
{
    // Only a store that changes the stamp: most wakes find it set, and leave its cache line shared.
    if (awakeUntil.load(std::memory_order_relaxed) != tick) {
        awakeUntil.store(tick, std::memory_order_relaxed);
    }
}

} // namespace

// Most changes lie inside a region, away from its edges: they wake that region alone.
void CellularMatrix::wake(int x, int y)
{
    const uint32_t until = currentTick() + 1;
    // regionSize is a power of two, so the mask gives the place inside the region; a cell with 1
    // to 30 in both coordinates has all eight neighbours in its own region.
    const int inRegionX = x & (regionSize - 1);
    const int inRegionY = y & (regionSize - 1);
    if (inRegionX > 0 && inRegionX < regionSize - 1 && inRegionY > 0 && inRegionY < regionSize - 1) {
        const int row = y >> regionShift;
        wakeRegionRow(row, until);
        keepAwakeUntil(regionAwakeUntil[static_cast<size_t>(row * regionCols + (x >> regionShift))],
                       until);
        return;
    }
    // On a region's edge the neighbours' regions wake too, clamped to the grid: x = 32 spans 31 to
    // 33, regions 0 and 1.
    const int firstCol = std::max(x - 1, 0) >> regionShift;
    const int lastCol = std::min(x + 1, cols - 1) >> regionShift;
    const int firstRow = std::max(y - 1, 0) >> regionShift;
    const int lastRow = std::min(y + 1, rows - 1) >> regionShift;
    for (int row = firstRow; row <= lastRow; ++row) {
        wakeRegionRow(row, until);
        for (int col = firstCol; col <= lastCol; ++col) {
            keepAwakeUntil(regionAwakeUntil[static_cast<size_t>(row * regionCols + col)], until);
        }
    }
}

void CellularMatrix::wakeEveryRegion()
{
    const uint32_t until = currentTick() + 1;
    for (std::atomic<uint32_t>& region : regionAwakeUntil) {
        region.store(until, std::memory_order_relaxed);
    }
    for (int row = 0; row < regionRows; ++row) {
        wakeRegionRow(row, until);
    }
}

void CellularMatrix::wakeRegionRow(int regionRow, uint32_t until)
{
    const size_t row = static_cast<size_t>(regionRow);
    keepAwakeUntil(regionRowAwakeUntil[row], until);
    // The flag is set only here and cleared only by takeRegionRowChange; loading first avoids
    // writing a flag already set.
    if (!regionRowChanged[row].load(std::memory_order_relaxed)) {
        regionRowChanged[row].store(1, std::memory_order_relaxed);
    }
}

int CellularMatrix::awakeRegions() const
{
    if (regionsAlwaysAwake) {
        return regionRows * regionCols;
    }
    const uint32_t tick = currentTick();
    const auto awake = [tick](const std::atomic<uint32_t>& region) {
        // A stamp at or above the current tick counts as awake; stamps from earlier ticks lapse by
        // themselves.
        return region.load(std::memory_order_relaxed) >= tick;
    };
    return static_cast<int>(std::count_if(regionAwakeUntil.begin(), regionAwakeUntil.end(), awake));
}

bool CellularMatrix::regionAwake(int regionRow, int regionCol) const
{
    const size_t region = static_cast<size_t>(regionRow * regionCols + regionCol);
    return regionsAlwaysAwake ||
           regionAwakeUntil[region].load(std::memory_order_relaxed) >= currentTick();
}

bool CellularMatrix::regionRowAwake(int regionRow) const
{
    const size_t row = static_cast<size_t>(regionRow);
    return regionsAlwaysAwake ||
           regionRowAwakeUntil[row].load(std::memory_order_relaxed) >= currentTick();
}

// The last chunk row and column reach to the grid's edge, so the chunks cover every cell. Cells are
// visited as step visits the whole grid: rows from the bottom up, each row from left to right. A
// row of regions found asleep stays asleep while the chunk passes it: only the chunk's own updates
// could wake it, and it runs none there.
void CellularMatrix::updateChunk(double dt, int chunkRow, int chunkCol, int chunkRows, int chunkCols,
                                 int reach)
{
    // The last chunk in each direction takes the remainder: 100 rows in 3 chunk rows give rows 0
    // to 32, 33 to 65 and 66 to 99.
    int chunkHeight = rows / chunkRows;
    int chunkWidth = cols / chunkCols;
    int top = chunkRow == chunkRows - 1 ? rows : (chunkRow + 1) * chunkHeight;
    int right = chunkCol == chunkCols - 1 ? cols : (chunkCol + 1) * chunkWidth;
    for (int y = chunkRow * chunkHeight; y < top;) {
        const int regionRow = y >> regionShift;
        // Each slice of rows ends where the next row of regions begins, so it is skipped or run as
        // a whole.
        const int regionRowTop = std::min(top, (regionRow + 1) << regionShift);
        if (!regionRowAwake(regionRow)) {
            y = regionRowTop;
            continue;
        }
        for (; y < regionRowTop; ++y) {
            updateRow(dt, y, chunkCol * chunkWidth, right, reach);
        }
    }
}

// Whether a region is awake is asked when the sweep reaches it in each row: a change earlier in the
// tick may have woken it.
void CellularMatrix::updateRow(double dt, int y, int left, int right, int reach)
{
    const int regionRow = y >> regionShift;
    for (int x = left; x < right;) {
        const int regionCol = x >> regionShift;
        // A segment ends at the next region boundary or at the chunk's right edge, whichever comes
        // first.
        const int regionRight = std::min(right, (regionCol + 1) << regionShift);
        if (regionAwake(regionRow, regionCol)) {
            updateCells(dt, y, x, regionRight, reach);
        }
        x = regionRight;
    }
}

// Most cells of a world are empty or static: eight of them are passed at a time when none acts.
// Only an update changes the cells, so eight cells found idle stay idle until the sweep is past.
// An update that drew a number, or left a busy element in its cell, keeps the regions around it
// awake.
void CellularMatrix::updateCells(double dt, int y, int left, int right, int reach)
{
    // Row pointers are taken before the local Neighbourhood named cells hides the member; updates
    // never resize the arrays, so the pointers stay valid.
    const uint8_t* actingRow = acting.data() + at(0, y);
    Element* const* cellRow = cells.data() + at(0, y);
    int x = left;
    while (x < right) {
        uint64_t eight = 0;
        // Eight acting flags are read as one 64-bit word, and memcpy allows any start x, aligned
        // or not. A tail shorter than eight is checked cell by cell: from 48 to a right edge of
        // 50, cells 48 and 49.
        if (x + 8 <= right) {
            std::memcpy(&eight, actingRow + x, sizeof eight);
            if (eight == 0) {
                x += 8;
                continue;
            }
        }
        if (actingRow[x]) {
            const uint64_t course = randomCourse();
            Neighbourhood cells(*this, x, y, reach);
            cellRow[x]->update(cells, dt);
            // The cell may now hold another element or none: an emptied or non-acting cell counts
            // as resting, otherwise the element now there is asked.
            const bool rests = !actingRow[x] || cellRow[x]->restsUntilDisturbed();
            if (randomCourse() != course || !rests) {
                // Only the swept cell is woken here; moves made by the update have already woken
                // their own cells.
                wake(x, y);
            }
        }
        ++x;
    }
}
