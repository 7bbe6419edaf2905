#include "world/Wood.h"

#include <array>
#include <iostream>

#include "core/Random.h"
#include "core/SoundCues.h"
#include "world/Neighbourhood.h"
#include "world/WorldSize.h"

namespace {

// Neighbours by direction code: the row above left to right, then left and right, then the row
// below left to right.
constexpr int directionX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int directionY[8] = {1, 1, 1, 0, 0, -1, -1, -1};
constexpr int directionCount = 8;

// The order in which a spreading fire visits the neighbours: shuffled afresh from this one at
// every spread, so a fire depends on nothing but its own draws (no order left over from an earlier
// fire elsewhere, or on another thread).
using DirectionList = std::array<int, directionCount>;
constexpr DirectionList directions = {0, 1, 2, 3, 4, 5, 6, 7};

void shuffleDirections(DirectionList& list)
{
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        int j = randomInt(0, n - 1);
        while (j == i) {
            j = randomInt(0, n - 1);
        }
        std::swap(list[i], list[j]);
    }
}

} // namespace

Wood::Wood(int x, int y, int meshIndex, int colourIndex)
    : Element(ElementType::Wood, x, y, meshIndex, colourIndex), burnTime(randomFloat(3.0f, 9.0f))
{
}

void Wood::update(Neighbourhood& cells, double dt)
{
    if (!burning) {
        catchFireFromLava(cells);
        return;
    }
    if (neighbourOfType(cells, ElementType::Water)) {
        burning = false;
        recolour(cells, quenchedColour);
        return;
    }
    if (burnTimer > burnTime) {
        const int cx = x;
        const int cy = y;
        delete this;
        cells.placeElement(cx, cy, nullptr);
        return;
    }
    burnTimer += static_cast<float>(dt);
    if (randomInt(1, 100) > 98) {
        spreadFire(cells);
    }
}

// Each lava neighbour lights the wood with a chance of 5 in 100; wood without lava beside it
// draws nothing.
void Wood::catchFireFromLava(Neighbourhood& cells)
{
    for (int d : directions) {
        Element* neighbour = cells.getElement(x + directionX[d], y + directionY[d]);
        if (neighbour && neighbour->type == ElementType::Lava && randomInt(1, 100) > 95) {
            burning = true;
            std::cout << "onfirenow\n";
            break;
        }
    }
    if (burning) {
        postSound(SoundEffect::FireCatch, world::cellCentre(x, y));
        recolour(cells, burningColour);
    }
}

Element* Wood::neighbourOfType(Neighbourhood& cells, ElementType wanted) const
{
    for (int d : directions) {
        Element* neighbour = cells.getElement(x + directionX[d], y + directionY[d]);
        if (neighbour && neighbour->type == wanted) {
            return neighbour;
        }
    }
    return nullptr;
}

// The first wood neighbour in the shuffled order always catches; each further one with a chance
// that shrinks by one in ten.
void Wood::spreadFire(Neighbourhood& cells)
{
    DirectionList order = directions;
    shuffleDirections(order);
    int stopChance = 2;
    for (int d : order) {
        Element* neighbour = cells.getElement(x + directionX[d], y + directionY[d]);
        if (!neighbour || neighbour->type != ElementType::Wood) {
            continue;
        }
        auto* wood = static_cast<Wood*>(neighbour);
        wood->ignite();
        wood->recolour(cells, burningColour);
        ++stopChance;
        if (randomInt(1, 10) <= stopChance) {
            break;
        }
    }
}
