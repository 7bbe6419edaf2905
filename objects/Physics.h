// Geometry between object boxes and the cell grid: overlap, the stepped move that stops at solid
// cells, the ground probe, object stamps, and objects pushing liquid cells aside.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/GameObject.h"

// Strict: boxes that only share an edge do not overlap.
bool overlaps(const Box& a, const Box& b);
// Edges included.
bool contains(const Box& box, AEVec2 p);
// True when any cell of the box's scan window holds an element; fills collisionMatrix row by row
// (1 occupied, 0 empty, 255 at the end of every row).
bool touchesCells(const Box& box, const CellularMatrix& grid, std::vector<uint8_t>& collisionMatrix);
// Moves obj by displacement, cell by cell, horizontal first; leaves the part not travelled.
void moveAndCollide(const CellularMatrix& grid, GameObject& obj, AEVec2& displacement);
bool isGrounded(const CellularMatrix& grid, const GameObject& obj);
// True when no solid cell overlaps the box of the size centred at position.
bool boxIsFree(const CellularMatrix& grid, AEVec2 position, AEVec2 size);
bool isGroundedAt(const CellularMatrix& grid, AEVec2 position, AEVec2 size);

// Writes every active object into the grid as solid marker cells for one grid step.
void stampObjects(CellularMatrix& grid, const std::vector<GameObject*>& objects);
void stampObject(CellularMatrix& grid, const GameObject& obj);
// Removes every marker cell.
void clearStamps(CellularMatrix& grid);
// Throws the liquid cells the object covers out as particles; true when lava or charged water was
// among them.
bool throwOutLiquids(GameObject& obj, CellParticleSystem& particles, CellularMatrix& grid);
