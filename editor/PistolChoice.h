// Choosing the pistol of a mouse button by clicking its button: each click moves on to the next
// pistol, past the one the other button holds. The play and save overlays share it.
#pragma once

#include <string>

// The pistol after `weapon` that the other button does not hold; with noneAllowed, an empty
// button (-1) comes after the last pistol.
int nextPistol(int weapon, int other, bool noneAllowed);
// "Left button: rocket".
std::string pistolLabel(const char* button, int weapon);
