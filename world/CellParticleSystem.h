// Cells flung out of the grid: each flies ballistically through empty cells and lands back in the
// grid at the last free cell of its path.
#pragma once

#include <vector>

#include "core/engine/AEMath.h"
#include "world/Element.h"

class CellularMatrix;

// Where a particle's flight was stopped by an occupied cell of the grid (it landed just before it).
struct ParticleStop {
    ElementType type;
    int x;
    int y;
};

struct CellParticle {
    Element* element; // owned until it lands
    int x;
    int y;
    AEVec2 velocity; // cells per second, y up
    AEVec2 fraction; // motion below one cell carried between updates
};

class CellParticleSystem final {
public:
    CellParticleSystem() = default;
    ~CellParticleSystem();
    CellParticleSystem(const CellParticleSystem&) = delete;
    CellParticleSystem& operator=(const CellParticleSystem&) = delete;

    // Takes ownership of element, which is not in the grid.
    void addParticle(Element* element, int x, int y, AEVec2 velocity);
    void update(CellularMatrix& matrix, double dt);
    void clear();
    // The lava pistol's shot: five lava cells from origin along velocity with a little jitter.
    void sprayLava(CellularMatrix& grid, AEVec2 origin, AEVec2 velocity);

    const std::vector<CellParticle*>& getParticles() const { return particles; }
    // The stops of the last update, so objects standing in a flight's way can take the hit.
    const std::vector<ParticleStop>& getStops() const { return stops; }

private:
    std::vector<CellParticle*> particles;
    std::vector<ParticleStop> stops;
};
