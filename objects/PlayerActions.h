// What the player asks of the hero in one step, whatever device it came from: the game reads these
// and never the keys themselves, so a step of play is the same whether it is played live or read
// back from a replay.
#pragma once

#include "core/KeyBindings.h"
#include "core/engine/AEMath.h"

class Camera;

struct PlayerActions {
    // Held through the step.
    bool runLeft = false;
    bool runRight = false;
    // Asked for in this step.
    bool jump = false;
    bool reload = false;
    bool fireLeft = false;
    bool fireRight = false;
    // (debug) Every mage dies.
    bool killMages = false;
    // Where the hero aims, in world pixels.
    AEVec2 aim{0, 0};
};

// The keys the player plays with: read from the settings at start, changed on the controls screen.
KeyBindings& playerKeys();

// The actions of the player's keys, the pad and the aim as they are now; aimOnScreen is in window
// pixels (origin top-left, y down), taken into the world through the camera.
PlayerActions liveActions(const Camera& camera, AEVec2 aimOnScreen);
// The same, aimed at the cursor.
PlayerActions liveActions(const Camera& camera);
