/*
 * Moves object boxes through the cell grid one cell at a time, probing the column or row just past
 * the leading edge before each step, and answers overlap, free-space and ground questions against
 * that grid. stampObjects and stampObject write objects into empty grid cells as SpecialTile
 * marker cells, and clearStamps deletes every SpecialTile cell again. throwOutLiquids takes the
 * blood, water and lava cells an object covers out of the grid and re-adds them as flying
 * particles near the object. All of these read or change the same CellularMatrix, and positions
 * are snapped onto the cell raster before they are stepped.
 */
#include "objects/Physics.h"

#include <cmath>

#include "core/Random.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/ElementFactory.h"
#include "world/StaticSolids.h"
#include "world/Water.h"
#include "world/WorldSize.h"

namespace {

// Held as a float so fmod and the divisions below stay in floating point; boxIsFree's comment
// takes cells as 6 pixels, which the examples below use.
constexpr float cellSize = world::cellSize;
// A coordinate within this distance above a multiple of the cell size counts as lying on a cell
// edge, which absorbs float error from fmod.
constexpr float alignTolerance = 0.00001f;
// A move longer than the world is meaningless; the bound also keeps absurd displacements from
// looping for long.
constexpr int maxProbeSteps = 400;
// Caps walkToFreeCell; when the tries run out, the particle is still made at the last target
// reached.
constexpr int maxLiquidWalk = 1001;

bool aligned(float coordinate)
{
    // fmod keeps the sign of a negative coordinate, so fabs is needed before the comparison.
    return std::fabs(std::fmod(coordinate, cellSize)) < alignTolerance;
}

bool solidAt(const CellularMatrix& grid, int x, int y)
{
    Element* e = grid.getElement(x, y);
    // An empty cell (null) never blocks.
    return e && e->isSolid();
}

// Snaps one axis of the position onto the cell raster (by at most the displacement) and lengthens
// the displacement by what the snap took back.
void snapAxis(float& coordinate, float& delta, float boxMin)
{
    // e is how far the box's low edge lies past the cell edge below it, capped at the
    // displacement's size. For example, boxMin 14 and delta 5 give e = 2, so the coordinate moves
    // back 2 and delta becomes 7, and the stepping loop then starts from an aligned edge.
    float e = std::fmod(boxMin, cellSize);
    if (e > std::fabs(delta)) {
        e = std::fabs(delta);
    }
    if (e <= -alignTolerance || e >= alignTolerance) {
        coordinate -= e;
    }
    // Keeps the position on whole pixels after the snap.
    coordinate = std::round(coordinate);
    delta += e;
}

// Advances by the whole rest when it is below one cell, else by one cell.
void advance(float& coordinate, float& delta, int sign)
{
    // For example, delta 14 with sign 1 moves +6, +6, then +2, so it takes three steps, each
    // preceded by a block probe.
    if (std::fabs(delta) < cellSize) {
        coordinate += delta;
        delta = 0;
    } else {
        coordinate += cellSize * sign;
        delta -= cellSize * sign;
    }
}

bool horizontalBlocked(const CellularMatrix& grid, const GameObject& obj, int sign)
{
    float x = obj.position.x;
    float y = obj.position.y;
    float w = obj.size.x;
    float h = obj.size.y;
    // Probes the column just outside the leading edge: the cell holding the right edge's pixel, or
    // the one left of the left edge's cell.
    int column = sign == 1 ? static_cast<int>(std::round(x + w / 2)) / world::cellSize
                           : static_cast<int>(std::round(x - w / 2)) / world::cellSize - 1;
    int bottomRow = static_cast<int>(std::round(y - h / 2)) / world::cellSize;
    // A box 12 high with its bottom at 14 covers rows 2 and 3, and because 14 is off the raster,
    // row 4 is probed too by the last line.
    int rowsCovered = static_cast<int>(h / cellSize);
    for (int i = 0; i < rowsCovered; ++i) {
        if (solidAt(grid, column, bottomRow + i)) {
            return true;
        }
    }
    return !aligned(obj.bounds.min.y) && solidAt(grid, column, bottomRow + rowsCovered);
}

bool verticalBlocked(const CellularMatrix& grid, const GameObject& obj, int sign)
{
    float x = obj.position.x;
    float y = obj.position.y;
    float w = obj.size.x;
    float h = obj.size.y;
    // Upward the probe skips the row right above the top edge.
    int row = sign == 1 ? static_cast<int>(std::round(y + h / 2)) / world::cellSize + 1
                        : static_cast<int>(std::round(y - h / 2)) / world::cellSize - 1;
    int leftColumn = static_cast<int>(std::round(x - w / 2)) / world::cellSize;
    int columnsCovered = static_cast<int>(w / cellSize);
    for (int i = 0; i < columnsCovered; ++i) {
        if (solidAt(grid, leftColumn + i, row)) {
            return true;
        }
    }
    return !aligned(obj.bounds.min.x) && solidAt(grid, leftColumn + columnsCovered, row);
}

int stampCode(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Enemy:
        // The code stored in each stamped cell tells enemies (201), projectiles (202) and every
        // other kind (200) apart.
        return 201;
    case ObjectKind::Projectile:
        return 202;
    default:
        return 200;
    }
}

// The cells an object covers: n + 1 columns and m + 1 rows from the box's corner cell, the last
// column (row) left out when the right (top) edge lies exactly on a cell edge.
struct CoveredCells {
    int firstColumn;
    int firstRow;
    int n; // the object's width in whole cells
    int m; // its height in whole cells
    int columns;
    int rows;
};

CoveredCells coveredCells(const GameObject& obj)
{
    // For example, a 12-wide box from 14 to 26 gives n = 2 and 3 columns (cells 2 to 4); from 12
    // to 24 it gives 2 columns, because 24 is aligned.
    int n = static_cast<int>(std::round(obj.size.x / cellSize));
    int m = static_cast<int>(std::round(obj.size.y / cellSize));
    return {static_cast<int>(obj.bounds.min.x / cellSize),
            static_cast<int>(obj.bounds.min.y / cellSize),
            n,
            m,
            aligned(obj.bounds.max.x) ? n : n + 1,
            aligned(obj.bounds.max.y) ? m : m + 1};
}

bool holdsOtherType(const CellularMatrix& grid, int x, int y, ElementType type)
{
    Element* e = grid.getElement(x, y);
    return e && e->type != type;
}

// Where a displaced cell is thrown: above the object from its middle half, else out of the side
// it sits nearer to (over the top when that side is taken by another material).
AEVec2 throwTarget(const CellularMatrix& grid, const CoveredCells& area, int j, ElementType type)
{
    int c0 = area.firstColumn;
    int r0 = area.firstRow;
    int n = area.n;
    int m = area.m;
    // The middle half goes up to the row above the box's top; for n = 4 that is only j = 2. The
    // side targets lie on the box's bottom row.
    if (j > 0.25 * n && j < 0.75 * n) {
        return {static_cast<float>(c0 + j), static_cast<float>(r0 + m + 1)};
    }
    if (j <= 0.25 * n) {
        if (holdsOtherType(grid, c0 - 1, r0, type)) {
            return {static_cast<float>(c0), static_cast<float>(r0 + m + 1)};
        }
        return {static_cast<float>(c0 - 1), static_cast<float>(r0)};
    }
    if (holdsOtherType(grid, c0 + n + 1, r0, type)) {
        return {static_cast<float>(c0 + n), static_cast<float>(r0 + m + 1)};
    }
    return {static_cast<float>(c0 + n + 1), static_cast<float>(r0)};
}

float jitter()
{
    // fmod by 0.4 of a non-negative value lies in [0, 0.4), so the factor falls between 0.8 and
    // 1.2.
    return 1.0f + static_cast<float>(std::fmod(static_cast<double>(randomNonNegative()), 0.4) - 0.2);
}

// Walks from the target through cells of the same material, up or sideways at random, until a
// free cell is found (or the tries run out).
void walkToFreeCell(const CellularMatrix& grid, AEVec2& target, AEVec2 vel, ElementType type)
{
    int side = vel.x > 0 ? 1 : -1;
    float maxColumn = static_cast<float>(grid.getCols() - 1);
    float maxRow = static_cast<float>(grid.getRows() - 1);
    for (int tries = 0; tries < maxLiquidWalk; ++tries) {
        int tx = static_cast<int>(target.x);
        int ty = static_cast<int>(target.y);
        if (!grid.getElement(tx, ty)) {
            return;
        }
        // Steeper throws climb more often. If |vel.x| + vel.y is 0, fmod gives NaN, the comparison
        // is false and the walk goes sideways.
        double roll = std::fmod(static_cast<double>(randomNonNegative()), std::fabs(vel.x) + vel.y);
        if (vel.y > roll) {
            // The walk enters only empty cells or cells of the same material, and it is clamped
            // inside the grid.
            if (!holdsOtherType(grid, tx, ty + 1, type)) {
                target.y = std::fmin(std::fmax(target.y + 1, 0.0f), maxRow);
            }
        } else if (!holdsOtherType(grid, tx + side, ty, type)) {
            target.x = std::fmin(std::fmax(target.x + side, 0.0f), maxColumn);
        }
    }
}

// Throws the liquid cell at (x, y) out of the object as a particle; returns whether it hurts.
bool throwOutCell(GameObject& obj, CellularMatrix& grid, CellParticleSystem& particles,
                  const CoveredCells& area, int j, int i)
{
    int x = area.firstColumn + j;
    int y = area.firstRow + i;
    Element* cell = grid.getElement(x, y);
    ElementType type = cell->type;
    int colour = cell->colourIndex;

    // Converts the cell index into pixels, takes its offset from the object's centre and adds a
    // share of the object's own velocity; vel.y is then made non-negative so cells fly up or
    // level.
    AEVec2 vel{6.0f * x - obj.position.x + obj.velocity.x / 10,
               6.0f * y - obj.position.y + obj.velocity.y / 20};
    if (vel.y < 0) {
        vel.y = -vel.y;
    }
    AEVec2 target = throwTarget(grid, area, j, type);
    vel.x *= jitter();
    vel.x *= 1.3f;
    vel.y *= jitter();
    walkToFreeCell(grid, target, vel, type);

    int tx = static_cast<int>(target.x);
    int ty = static_cast<int>(target.y);
    bool hurts = false;
    Element* thrown = nullptr;
    // Only blood, water and lava become particles; lava always hurts, and water hurts only when
    // charged. Blood and lava are thrown slower.
    if (type == ElementType::Blood) {
        AEVec2Scale(&vel, &vel, 0.85f);
        thrown = makeElement(type, tx, ty, colour);
    } else if (type == ElementType::Water) {
        hurts = static_cast<Water*>(cell)->isCharged();
        thrown = makeElement(type, tx, ty, colour);
    } else if (type == ElementType::Lava) {
        hurts = true;
        AEVec2Scale(&vel, &vel, 0.7f);
        thrown = makeElement(type, tx, ty, colour);
    }
    if (thrown) {
        particles.addParticle(thrown, tx, ty, vel);
    }
    // The covered cell is deleted and its slot emptied even when no particle was made; any
    // particle carries a new element built at the target.
    delete cell;
    grid.placeElement(x, y, nullptr);
    return hurts;
}

} // namespace

bool overlaps(const Box& a, const Box& b)
{
    return a.max.x > b.min.x && b.max.x > a.min.x && a.max.y > b.min.y && b.max.y > a.min.y;
}

bool contains(const Box& box, AEVec2 p)
{
    return box.min.x <= p.x && p.x <= box.max.x && box.min.y <= p.y && p.y <= box.max.y;
}

bool touchesCells(const Box& box, const CellularMatrix& grid, std::vector<uint8_t>& collisionMatrix)
{
    // Rounds before dividing, then adds one scanned column plus a sentinel column. A 12×12 box at
    // (0,0) scans columns 0 to 2 and rows 3, 2, 1, going downward from the row above the top edge.
    int width = static_cast<int>(std::round(box.max.x - box.min.x) / cellSize) + 2;
    int height = static_cast<int>(std::round(box.max.y - box.min.y) / cellSize) + 1;
    collisionMatrix.clear();
    // A box whose size comes out negative leaves the matrix empty and touches nothing.
    if (width < 2 || height < 1) {
        return false;
    }
    collisionMatrix.resize(static_cast<size_t>(width) * height, 0);
    int firstColumn = static_cast<int>(box.min.x / cellSize);
    int topRow = static_cast<int>(box.max.y / cellSize) + 1;
    bool touched = false;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            uint8_t& entry = collisionMatrix[static_cast<size_t>(i) * width + j];
            if (j == width - 1) {
                entry = 255;
            } else if (grid.getElement(firstColumn + j, topRow - i)) {
                entry = 1;
                touched = true;
            }
        }
    }
    return touched;
}

void moveAndCollide(const CellularMatrix& grid, GameObject& obj, AEVec2& displacement)
{
    // A non-finite displacement is dropped, and the object stays where it is.
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y)) {
        displacement = {0, 0};
        return;
    }
    // A zero displacement counts as positive, and its axis is still snapped onto the raster.
    int signX = displacement.x < 0 ? -1 : 1;
    int signY = displacement.y < 0 ? -1 : 1;

    snapAxis(obj.position.x, displacement.x, obj.bounds.min.x);
    // Stops at a solid cell, leaving the rest of the displacement unspent, or after maxProbeSteps.
    // The horizontal move finishes first, so the vertical probe uses the new x.
    for (int step = 0; displacement.x != 0 && step < maxProbeSteps; ++step) {
        if (horizontalBlocked(grid, obj, signX)) {
            break;
        }
        advance(obj.position.x, displacement.x, signX);
    }

    snapAxis(obj.position.y, displacement.y, obj.bounds.min.y);
    for (int step = 0; displacement.y != 0 && step < maxProbeSteps; ++step) {
        if (verticalBlocked(grid, obj, signY)) {
            break;
        }
        advance(obj.position.y, displacement.y, signY);
    }
}

bool boxIsFree(const CellularMatrix& grid, AEVec2 position, AEVec2 size)
{
    // Cell k covers pixels [6k, 6k + 6): an edge lying on a cell edge does not reach into it.
    auto firstCell = [](float low) {
        // For example, a box from 12 to 24 gives cells 2 and 3, because ceil(3.99…) − 1 = 3.
        return static_cast<int>(std::floor((low + alignTolerance) / cellSize));
    };
    auto lastCell = [](float high) {
        return static_cast<int>(std::ceil((high - alignTolerance) / cellSize)) - 1;
    };
    const int firstColumn = firstCell(position.x - size.x / 2);
    const int lastColumn = lastCell(position.x + size.x / 2);
    const int firstRow = firstCell(position.y - size.y / 2);
    const int lastRow = lastCell(position.y + size.y / 2);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (solidAt(grid, column, row)) {
                return false;
            }
        }
    }
    return true;
}

bool isGrounded(const CellularMatrix& grid, const GameObject& obj)
{
    return isGroundedAt(grid, obj.position, obj.size);
}

bool isGroundedAt(const CellularMatrix& grid, AEVec2 position, AEVec2 size)
{
    float bottom = position.y - size.y / 2;
    float left = position.x - size.x / 2;
    // Only a bottom edge on the raster can rest on ground; a box between rows counts as airborne.
    // The probe reads the row below and its columns as horizontalBlocked does.
    if (!aligned(bottom)) {
        return false;
    }
    int row = static_cast<int>(std::round(bottom / cellSize)) - 1;
    int column = static_cast<int>(std::round(left / cellSize));
    int count = static_cast<int>(size.x / cellSize);
    for (int i = 0; i < count; ++i) {
        if (solidAt(grid, column + i, row)) {
            return true;
        }
    }
    return !aligned(left) && solidAt(grid, column + count, row);
}

void stampObjects(CellularMatrix& grid, const std::vector<GameObject*>& objects)
{
    for (const GameObject* obj : objects) {
        // Inactive objects leave no stamp.
        if (obj->active) {
            stampObject(grid, *obj);
        }
    }
}

void stampObject(CellularMatrix& grid, const GameObject& obj)
{
    int code = stampCode(obj.kind);
    CoveredCells area = coveredCells(obj);
    for (int i = 0; i < area.rows; ++i) {
        for (int j = 0; j < area.columns; ++j) {
            int x = area.firstColumn + j;
            int y = area.firstRow + i;
            // Stamps only fill empty in-bounds cells and never replace material.
            if (grid.inBounds(x, y) && !grid.getElement(x, y)) {
                grid.placeElement(x, y, new SpecialTile(code, x, y, 0));
            }
        }
    }
}

void clearStamps(CellularMatrix& grid)
{
    // Deletes every SpecialTile cell in the grid, whatever placed it.
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            Element* e = grid.getElement(x, y);
            if (e && e->type == ElementType::SpecialTile) {
                delete e;
                grid.placeElement(x, y, nullptr);
            }
        }
    }
}

bool throwOutLiquids(GameObject& obj, CellParticleSystem& particles, CellularMatrix& grid)
{
    CoveredCells area = coveredCells(obj);
    bool hurts = false;
    for (int i = 0; i < area.rows; ++i) {
        for (int j = 0; j < area.columns; ++j) {
            Element* cell = grid.getElement(area.firstColumn + j, area.firstRow + i);
            if (cell && !cell->isSolid()) {
                // Uses |= so every covered liquid cell is thrown, even after one has hurt.
                hurts |= throwOutCell(obj, grid, particles, area, j, i);
            }
        }
    }
    return hurts;
}
