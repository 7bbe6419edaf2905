// What the player asks of the hero in one step, whatever device it came from: the game reads these
// and never the keys themselves, so a step of play is the same whether it is played live or read
// back from a replay.
#pragma once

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

// The actions of the keys, buttons and cursor as they are now; the cursor is taken into the world
// through the camera.
PlayerActions liveActions(const Camera& camera);
