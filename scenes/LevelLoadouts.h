// The pistols each level puts on the two mouse buttons.
#pragma once

#include "objects/Weapons.h"

constexpr int levelCount = 6;

// The loadout of a level; a level number outside the table gets the normal pistol alone.
Loadout levelLoadout(int levelIndex);
