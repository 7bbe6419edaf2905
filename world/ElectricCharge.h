// The electric charge that water and blood carry: a charged cell passes it on to the water and
// blood around it for a while, then cannot take a new one until it has cooled down.
#pragma once

#include "world/Element.h"

struct ElectricCharge {
    enum class Event { None, Discharged, Relayed };

    bool charged = false;
    double duration = 1.0; // passes the charge on this long
    double cooldown = 3.0; // then cannot take a new one for this long
    double timer = 0.0;

    // Starts a charge unless the cell is charged or still cooling down.
    void arm()
    {
        if (!charged && timer < duration + cooldown) {
            charged = true;
        }
    }

    // Holds no charge and is not cooling down: a tick would do nothing (most water, most ticks).
    bool idle() const { return !charged && timer == 0.0; }

    // One tick of the charge held by the cell at (x, y): relays it to the neighbouring water and
    // blood, or winds it down.
    Event step(Neighbourhood& cells, int x, int y, double dt);
};
