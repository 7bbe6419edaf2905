// The debug freeze of the game's world: F3 stops it and '5' then lets it take one step per press.
// Only the game scene asks it, so menus, overlays and every other screen keep answering while the
// world stands still.
#pragma once

class WorldClock final {
public:
    static WorldClock& instance();

    // F3: freezes the world or lets it run again.
    void toggleFreeze();
    // '5': one more step for a frozen world; a running world needs none.
    void requestStep();
    bool frozen() const { return isFrozen; }
    // Whether the world takes the current fixed step: always while it runs, once per requested
    // step while it is frozen.
    bool takeStep();
    // Running, with no step owed: as at the start of the game.
    void reset();

private:
    WorldClock() = default;

    bool isFrozen = false;
    int requestedSteps = 0;
};
