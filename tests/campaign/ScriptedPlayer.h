// A player that plays a level as a person would, through the game's own input: it walks a route
// of waypoints written for the level, jumps where the route climbs or where it is stuck, and
// fights on the way with the level's pistols: it aims at the nearest enemy it can hurt from where
// it stands, fires when the pistol is ready and reloads when it is empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/engine/AEMath.h"
#include "objects/Weapons.h"

class SceneGame;
class Enemy;
class BluePlayer;

namespace campaign {

// One step of a route, in cells (row 0 at the bottom). Go walks until the hero stands at the
// column (within 0.6 cells) with its feet from four rows below the row to twelve above: it jumps
// to climb there, and walks on to drop from a ledge higher up. Clear stays and fights until no
// enemy within range cells has been in its pistols' reach for two seconds; Hunt stays until no
// enemy is left within range, closing in on foot, never over an edge, on one no pistol reaches
// from where the hero stands. Jump jumps where the hero stands
// (once it is on the ground); Wait lets the keys go for a number of steps, to rise above a ledge
// before steering onto it.
struct Waypoint {
    enum Kind { Go, Clear, Hunt, Jump, Wait } kind = Go;
    int column = 0;
    int row = 0;
    int range = 0;
    int steps = 0;
};

// An enemy still in the fight: neither dead nor bursting.
bool isLiving(const Enemy& enemy);

// Reads a route file: one waypoint per line, "go COLUMN ROW", "clear RANGE", "hunt RANGE",
// "jump" or "wait STEPS"; '#' starts a
// comment. A malformed line fails with its number in `error`.
std::vector<Waypoint> readRoute(const std::string& path, std::string& error);

class ScriptedPlayer {
public:
    ScriptedPlayer(std::vector<Waypoint> route, Loadout loadout);

    // A careless player fires the laser at the way ahead whenever it has no enemy to shoot: two
    // shots in three at the ground of the next few waypoints in turn (the beam runs on past them,
    // so a shot from afar slices along the ledges on the way), the third at the ground under its
    // feet.
    void playCarelessly() { careless = true; }

    // Presses and releases keys and buttons and moves the cursor for the coming step.
    void chooseInput(SceneGame& game);
    // After the step: counts the shots the step fired.
    void countShots();

    bool routeDone() const { return next >= route.size(); }
    size_t waypointsReached() const { return next; }
    int shotsFired() const { return shots; }

private:
    // On to the next waypoint.
    void advance();
    void walk(const BluePlayer& hero, SceneGame& game);
    void fight(const BluePlayer& hero, SceneGame& game);
    bool digAhead(const BluePlayer& hero, int& weapon, AEVec2& aim) const;
    bool cutTheWay(const BluePlayer& hero, int& weapon, AEVec2& aim) const;
    Enemy* chooseTarget(const BluePlayer& hero, SceneGame& game, int& weapon, AEVec2& aim);
    // Whether the pistol can hurt the enemy from here, where to aim, and how many cells the shot
    // must dig through on its way.
    bool aimFor(int weapon, const BluePlayer& hero, const Enemy& enemy, SceneGame& game,
                AEVec2& aim, int& digging);
    AEVec2 lead(const Enemy& enemy, AEVec2 point, float seconds) const;
    float speedOf(const Enemy& enemy) const;
    void press(unsigned char key, bool down);
    void tap(unsigned char key);

    std::vector<Waypoint> route;
    Loadout loadout;
    size_t next = 0;
    int stuckSteps = 0;
    int clearSteps = 0;
    int idleSteps = 0;
    int waitedSteps = 0;
    float lastX = 0;
    float lastY = 0;
    bool headingRight = true;
    bool careless = false;
    // Whether this step's fight found an enemy to shoot at.
    bool hasTarget = false;
    int shots = 0;
    int ammoBefore[2] = {0, 0};
    std::vector<unsigned char> tapped;
    // Where each enemy stood last step, to lead moving targets.
    std::map<const Enemy*, AEVec2> lastSeen;
    std::map<const Enemy*, AEVec2> velocityOf;
};

} // namespace campaign
