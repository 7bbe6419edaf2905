/*
 * Builds a new element of the class for each material number, passing its position, mesh and
 * palette colour. Only blood, water and lava also take the pooled flag.
 */
#include "world/ElementFactory.h"

#include "world/Blood.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/ToxicGas.h"
#include "world/Water.h"
#include "world/Wood.h"

Element* makeElement(ElementType type, int x, int y, int colourIndex, int meshIndex, bool pooled)
{
    switch (type) {
    // The constructors take the mesh index before the colour index, the reverse of this function's
    // parameters.
    case ElementType::Sand: return new Sand(x, y, meshIndex, colourIndex);
    case ElementType::Stone: return new Stone(x, y, meshIndex, colourIndex);
    case ElementType::ToxicGas: return new ToxicGas(x, y, meshIndex, colourIndex);
    case ElementType::Steam: return new Steam(x, y, meshIndex, colourIndex);
    case ElementType::Blood: return new Blood(x, y, meshIndex, colourIndex, pooled);
    case ElementType::Water: return new Water(x, y, meshIndex, colourIndex, pooled);
    case ElementType::Lava: return new Lava(x, y, meshIndex, colourIndex, pooled);
    case ElementType::Wood: return new Wood(x, y, meshIndex, colourIndex);
    case ElementType::Bedrock: return new Bedrock(x, y, meshIndex, colourIndex);
    // Special tiles and None make no element here, so the caller gets null and must check for it.
    case ElementType::SpecialTile:
    case ElementType::None: break;
    }
    return nullptr;
}
