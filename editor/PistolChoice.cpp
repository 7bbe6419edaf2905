#include "editor/PistolChoice.h"

#include "objects/Weapons.h"

namespace {
constexpr int pistolCount = 5;
}

int nextPistol(int weapon, int other, bool noneAllowed)
{
    const int choices = noneAllowed ? pistolCount + 1 : pistolCount;
    // Choice k stands for pistol k, and choice pistolCount for the empty button.
    const auto pistolOf = [](int choice) { return choice == pistolCount ? -1 : choice; };
    int choice = weapon < 0 ? choices - 1 : weapon;
    do {
        choice = (choice + 1) % choices;
    } while (pistolOf(choice) == other && other >= 0);
    return pistolOf(choice);
}

std::string pistolLabel(const char* button, int weapon)
{
    return std::string(button) + ": " + weaponName(weapon);
}
