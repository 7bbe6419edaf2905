/*
 * Finds the charge that water and blood carry by their type tag, and steps it: a charged cell arms
 * its eight neighbours each tick until its timer passes duration, then its timer runs on until
 * duration + cooldown and resets to 0.
 */
#include "world/ElectricCharge.h"

#include "world/Blood.h"
#include "world/Neighbourhood.h"
#include "world/Water.h"

namespace {

ElectricCharge* chargeOf(Element* e)
{
    if (!e) {
        return nullptr;
    }
    if (e->type == ElementType::Water) {
        return &static_cast<Water*>(e)->electric;
    }
    if (e->type == ElementType::Blood) {
        return &static_cast<Blood*>(e)->electric;
    }
    return nullptr;
}

} // namespace

ElectricCharge::Event ElectricCharge::step(Neighbourhood& cells, int x, int y, double dt)
{
    // With dt 0.25: relays at timers 0 to 1.0, discharges at 1.25, resets once the timer reaches
    // 4.
    if (charged && timer > duration) {
        charged = false;
        timer += dt;
        return Event::Discharged;
    }
    if (charged) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                if (ElectricCharge* neighbour = chargeOf(cells.getElement(x + dx, y + dy))) {
                    neighbour->arm();
                }
            }
        }
        timer += dt;
        return Event::Relayed;
    }
    const double cycle = duration + cooldown;
    if (timer > 0.0 && timer < cycle) {
        timer += dt;
    } else if (timer >= cycle) {
        timer = 0.0;
    }
    return Event::None;
}
