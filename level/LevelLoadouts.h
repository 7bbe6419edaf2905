// The pistols each level puts on the two mouse buttons, and each level's title.
#pragma once

#include "objects/Weapons.h"

constexpr int levelCount = 6;

// The loadout of a level; a level number outside the table gets the normal pistol alone.
Loadout levelLoadout(int levelIndex);
// The level's title ("Dunes"); empty outside the table.
const char* levelTitle(int levelIndex);
