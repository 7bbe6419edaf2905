// What the player carries, at a glance: for each mouse button a panel in the top-right corner with
// the pistol's picture, the button, the shots left of the magazine and a bar while it reloads; a
// panel flashes red when a click fired nothing, and a pistol R cannot reload says it reloads only
// when empty. In the world, the hero holds the pistol it fired
// last, turned toward where it aims, and the reach of a beam pistol is shown while aiming.
#pragma once

#include "core/engine/AEEngine.h"
#include "objects/Weapons.h"

class BluePlayer;
class Camera;

class WeaponDisplay final {
public:
    void load(Loadout carried);
    void unload();

    void drawPanels() const;
    void drawHeldPistol(const BluePlayer& player, const Camera& camera) const;
    // For a laser or tazer carried, a faint dotted line from the hero toward the aim as far as the
    // beam reaches, so the player sees what a shot would touch.
    void drawBeamReach(const BluePlayer& player, const Camera& camera) const;

private:
    void drawPanel(int weapon, const char* button, float centreX) const;
    AEGfxTexture* picture(int weapon) const;

    Loadout loadout;
    AEGfxTexture* pictures[2] = {};
    s8 font = -1;
};
