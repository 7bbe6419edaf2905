#include "tests/campaign/ScriptedPlayer.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/engine/AEInput.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "objects/Physics.h"
#include "objects/Projectile.h"
#include "objects/WormEnemy.h"
#include "scenes/SceneGame.h"
#include "world/CellularMatrix.h"
#include "world/WorldSize.h"

namespace campaign {

namespace {

constexpr float cell = world::cellSize;
constexpr float shotSpeed = 300.0f;
// Shots are aimed from this far inside a beam's reach, so a step of the target does not spoil it.
constexpr float beamMargin = 15.0f;
// A bullet digs a little crater where it strikes: a grain or two in the way are shot through.
// Rockets dig through walls, but only where the route stops to fight: on the way, a rocket into
// the floor would blow the ground from under the hero's feet.
constexpr int cellsABulletDigs = 2;
constexpr int cellsARocketDigs = 30;
// On the way the hero fights what comes within this many cells; where the route stops to fight,
// whatever lies within the stop's range.
constexpr int rangeOnTheWay = 60;
// Lava flies at 90 cells per second and falls at 50 cells per second squared, from 20 px ahead.
constexpr float lavaSpeed = 90.0f;
constexpr float lavaGravity = 50.0f;
constexpr float lavaStart = 20.0f;
// Beyond this many pixels a bullet or rocket is not spent on an enemy moving faster than
// slowestMover pixels a second.
constexpr float longestMovingShot = 400.0f;
constexpr float slowestMover = 20.0f;
constexpr int stuckBeforeJump = 6;
constexpr int stuckBeforeDigging = 60;
constexpr int longestClear = 60 * 40;
constexpr int idleBeforeMovingOn = 120;
// A careless hero fires at the ground of this many waypoints ahead, in turn.
constexpr size_t waypointsCutAhead = 6;

bool occupied(const CellularMatrix& grid, int x, int y)
{
    return !grid.inBounds(x, y) || grid.getElement(x, y) != nullptr;
}

bool isBedrock(const CellularMatrix& grid, int x, int y)
{
    const Element* e = grid.getElement(x, y);
    return !grid.inBounds(x, y) || (e && e->type == ElementType::Bedrock);
}

// Cells a straight shot from `from` to the enemy passes through before its box; -1 when bedrock
// or the world's edge is in the way.
int cellsInTheWay(const CellularMatrix& grid, AEVec2 from, AEVec2 to, const Box& target)
{
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const int samples = std::max(1, static_cast<int>(length / 2));
    int count = 0;
    int lastX = -1;
    int lastY = -1;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const AEVec2 p{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
        if (contains(target, p)) {
            break;
        }
        const int x = static_cast<int>(std::floor(p.x / cell));
        const int y = static_cast<int>(std::floor(p.y / cell));
        if (x == lastX && y == lastY) {
            continue;
        }
        lastX = x;
        lastY = y;
        if (isBedrock(grid, x, y)) {
            return -1;
        }
        count += occupied(grid, x, y) ? 1 : 0;
    }
    return count;
}

// Whether lava thrown in this direction from `from` lands on or beside the box, flying cell by
// cell as the game's particles do.
bool lavaLandsOn(const CellularMatrix& grid, AEVec2 from, AEVec2 direction, const Box& target)
{
    const AEVec2 start{from.x + direction.x * lavaStart, from.y + direction.y * lavaStart};
    float x = start.x / cell;
    float y = start.y / cell;
    if (occupied(grid, static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    // Lava that lands in the cells around the box flows into it.
    const Box reach{{target.max.x + cell, target.max.y + cell},
                    {target.min.x - cell, target.min.y - cell}};
    AEVec2 velocity{direction.x * lavaSpeed, direction.y * lavaSpeed};
    const float step = 1.0f / 60.0f;
    for (int i = 0; i < 240; ++i) {
        velocity.y -= lavaGravity * step;
        const float nx = x + velocity.x * step;
        const float ny = y + velocity.y * step;
        const int samples = 1 + static_cast<int>(std::max(std::fabs(nx - x), std::fabs(ny - y)));
        for (int k = 1; k <= samples; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(samples);
            const float px = (x + t * (nx - x)) * cell;
            const float py = (y + t * (ny - y)) * cell;
            if (contains(reach, {px, py})) {
                return true;
            }
            if (occupied(grid, static_cast<int>(px / cell), static_cast<int>(py / cell))) {
                return false;
            }
        }
        x = nx;
        y = ny;
    }
    return false;
}

// The box a shot should be aimed at: a worm's segment nearest to the hero (any segment is hurt),
// any other enemy's own box.
Box nearestPart(const Enemy& enemy, AEVec2 from)
{
    const auto* worm = dynamic_cast<const WormEnemy*>(&enemy);
    if (!worm || worm->segments.empty()) {
        return enemy.bounds;
    }
    AEVec2 nearest = worm->segments.front();
    for (const AEVec2& segment : worm->segments) {
        if (std::hypot(segment.x - from.x, segment.y - from.y) <
            std::hypot(nearest.x - from.x, nearest.y - from.y)) {
            nearest = segment;
        }
    }
    const float half = worm->size.x / 2;
    return {{nearest.x + half, nearest.y + half}, {nearest.x - half, nearest.y - half}};
}

float boxDistance(AEVec2 p, const Box& box)
{
    const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
    const float dy = std::max({box.min.y - p.y, 0.0f, p.y - box.max.y});
    return std::hypot(dx, dy);
}

int feetRow(const BluePlayer& hero)
{
    return static_cast<int>(std::floor(hero.bounds.min.y / cell));
}

// The ground just ahead falls away: no solid cell within a few rows under the hero's feet a step
// beyond its front edge.
bool gapAhead(const CellularMatrix& grid, const BluePlayer& hero, bool right)
{
    const float front = right ? hero.bounds.max.x + cell : hero.bounds.min.x - cell;
    const int column = static_cast<int>(std::floor(front / cell));
    const int feet = feetRow(hero);
    for (int row = feet - 1; row >= feet - 5; --row) {
        Element* e = grid.getElement(column, row);
        if (!grid.inBounds(column, row) || (e && e->isSolid())) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isLiving(const Enemy& enemy)
{
    return enemy.active && enemy.alive && enemy.hp > 0;
}

std::vector<Waypoint> readRoute(const std::string& path, std::string& error)
{
    std::vector<Waypoint> route;
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return route;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) {
            continue;
        }
        Waypoint point;
        bool read = false;
        if (kind == "go") {
            read = static_cast<bool>(words >> point.column >> point.row);
        } else if (kind == "clear") {
            point.kind = Waypoint::Clear;
            read = static_cast<bool>(words >> point.range);
        } else if (kind == "hunt") {
            point.kind = Waypoint::Hunt;
            read = static_cast<bool>(words >> point.range);
        } else if (kind == "jump") {
            point.kind = Waypoint::Jump;
            read = true;
        } else if (kind == "wait") {
            point.kind = Waypoint::Wait;
            read = static_cast<bool>(words >> point.steps);
        }
        std::string extra;
        if (!read || words >> extra) {
            error = path + ":" + std::to_string(number) + ": not a waypoint: " + line;
            return {};
        }
        route.push_back(point);
    }
    return route;
}

ScriptedPlayer::ScriptedPlayer(std::vector<Waypoint> steps, Loadout pistols)
    : route(std::move(steps)), loadout(pistols)
{
}

void ScriptedPlayer::chooseInput(SceneGame& game)
{
    for (unsigned char key : tapped) {
        headless::releaseKey(key);
    }
    tapped.clear();
    ObjectList& objects = game.getObjects();
    auto* hero = objects.empty() ? nullptr : dynamic_cast<BluePlayer*>(objects[0]);
    if (!hero) {
        return;
    }
    for (GameObject* object : objects) {
        if (Enemy* enemy = asEnemy(object)) {
            auto seen = lastSeen.find(enemy);
            if (seen != lastSeen.end()) {
                velocityOf[enemy] = {(enemy->position.x - seen->second.x) * 60,
                                     (enemy->position.y - seen->second.y) * 60};
            }
            lastSeen[enemy] = enemy->position;
        }
    }
    ammoBefore[0] = loadout.left >= 0 ? weaponState(loadout.left).ammo : 0;
    ammoBefore[1] = loadout.right >= 0 ? weaponState(loadout.right).ammo : 0;
    fight(*hero, game);
    walk(*hero, game);
}

void ScriptedPlayer::advance()
{
    ++next;
    stuckSteps = 0;
}

void ScriptedPlayer::countShots()
{
    const int pistols[2] = {loadout.left, loadout.right};
    for (int i = 0; i < 2; ++i) {
        if (pistols[i] >= 0) {
            shots += std::max(0, ammoBefore[i] - weaponState(pistols[i]).ammo);
        }
    }
}

void ScriptedPlayer::walk(const BluePlayer& hero, SceneGame& game)
{
    bool left = false;
    bool right = false;
    // Standing wedged in a slope the hero may not count as grounded, yet it no longer falls.
    const bool airborne = !hero.grounded && std::fabs(hero.position.y - lastY) > 0.5f;
    while (next < route.size()) {
        const Waypoint& point = route[next];
        if (point.kind == Waypoint::Clear || point.kind == Waypoint::Hunt) {
            const Enemy* nearest = nullptr;
            float nearestDistance = static_cast<float>(point.range) * cell;
            for (GameObject* object : game.getObjects()) {
                Enemy* enemy = asEnemy(object);
                const float distance = enemy ? boxDistance(hero.position, enemy->bounds) : 0;
                if (enemy && isLiving(*enemy) && distance <= nearestDistance) {
                    nearest = enemy;
                    nearestDistance = distance;
                }
            }
            // Standing to fight ends once nothing in range could be hit from here for a while;
            // hunting, once nothing is left in range at all. Only on the ground: a jump must not
            // carry the hero out of range of the fight.
            idleSteps = hasTarget ? 0 : idleSteps + 1;
            const bool fighting = point.kind == Waypoint::Hunt ? nearest != nullptr
                                                               : nearest && idleSteps < idleBeforeMovingOn;
            if ((fighting || airborne) && ++clearSteps < longestClear) {
                // Out of every pistol's reach from here, the hero closes in on foot, never over
                // an edge.
                const float toward = nearest ? nearest->position.x - hero.position.x : 0;
                const bool goRight = toward > 0;
                if (point.kind == Waypoint::Hunt && nearest && !hasTarget &&
                    std::fabs(toward) > 2 * cell &&
                    !gapAhead(game.getGrid(), hero, goRight)) {
                    right = goRight;
                    left = !goRight;
                }
                break;
            }
            clearSteps = 0;
            idleSteps = 0;
            advance();
            continue;
        }
        if (point.kind == Waypoint::Jump) {
            if (hero.grounded) {
                tap(AEVK_SPACE);
                advance();
            } else if (!airborne) {
                // Wedged on a slope of loose grains the hero cannot jump: a step finds firm ground.
                right = headingRight;
                left = !headingRight;
            }
            break;
        }
        if (point.kind == Waypoint::Wait) {
            if (++waitedSteps < point.steps) {
                break;
            }
            waitedSteps = 0;
            advance();
            continue;
        }
        const float dx = (static_cast<float>(point.column) + 0.5f) - hero.position.x / cell;
        const int rise = point.row - feetRow(hero);
        if (std::fabs(dx) <= 0.6f && rise <= 4 && rise >= -12 && !airborne) {
            advance();
            continue;
        }
        // Standing high over the waypoint, the hero walks on the way it came until it drops.
        const bool overhead = rise < -12 && !airborne;
        if (std::fabs(dx) > 0.6f && !overhead) {
            headingRight = dx > 0;
        }
        right = headingRight;
        left = !headingRight;
        const bool moved = std::fabs(hero.position.x - lastX) >= 0.5f;
        stuckSteps = !moved ? stuckSteps + 1 : 0;
        const bool gap = rise > -4 && std::fabs(dx) > 4 && gapAhead(game.getGrid(), hero, right);
        const bool stuck = stuckSteps >= stuckBeforeJump && stuckSteps < stuckBeforeDigging;
        if (hero.grounded && (stuck || gap || (rise > 2 && std::fabs(dx) < 14))) {
            tap(AEVK_SPACE);
        }
        break;
    }
    lastX = hero.position.x;
    lastY = hero.position.y;
    press(AEVK_A, left);
    press(AEVK_D, right);
}

void ScriptedPlayer::fight(const BluePlayer& hero, SceneGame& game)
{
    int weapon = -1;
    AEVec2 aim{};
    hasTarget = chooseTarget(hero, game, weapon, aim) != nullptr;
    if (!hasTarget && !digAhead(hero, weapon, aim) && !cutTheWay(hero, weapon, aim)) {
        return;
    }
    const AEVec2 cursor = game.getCamera().worldToScreen(aim);
    headless::setCursor(static_cast<s32>(std::lround(cursor.x)),
                        static_cast<s32>(std::lround(cursor.y)));
    // An empty pistol reloads with R or, the tazer too, with a click of its button.
    const WeaponState& state = weaponState(weapon);
    const bool ready = state.ammo > 0 && !state.reloading && state.cooldown <= 0;
    const bool empty = state.ammo <= 0 && !state.reloading;
    if (ready || empty) {
        tap(weapon == loadout.left ? AEVK_LBUTTON : AEVK_RBUTTON);
    }
    if (empty) {
        tap(AEVK_R);
    }
}

// Stuck for a second, jumping or not, the hero shoots away the ground under its leading foot with
// a pistol that breaks cells, and so walks on lower, under whatever caught its head.
bool ScriptedPlayer::digAhead(const BluePlayer& hero, int& weapon, AEVec2& aim) const
{
    if (stuckSteps < stuckBeforeDigging) {
        return false;
    }
    for (int pistol : {loadout.left, loadout.right}) {
        if (pistol == NormalPistol || pistol == RocketPistol || pistol == LaserPistol) {
            weapon = pistol;
            const float side = headingRight ? 1.0f : -1.0f;
            aim = {hero.position.x + side * cell, hero.bounds.min.y - 2 * cell};
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::cutTheWay(const BluePlayer& hero, int& weapon, AEVec2& aim) const
{
    if (!careless || (loadout.left != LaserPistol && loadout.right != LaserPistol)) {
        return false;
    }
    std::vector<const Waypoint*> ahead;
    for (size_t i = next; i < route.size() && ahead.size() < waypointsCutAhead; ++i) {
        if (route[i].kind == Waypoint::Go) {
            ahead.push_back(&route[i]);
        }
    }
    weapon = LaserPistol;
    aim = {hero.position.x, hero.bounds.min.y - cell};
    if (shots % 3 != 2 && !ahead.empty()) {
        const Waypoint& target = *ahead[static_cast<size_t>(shots / 3) % ahead.size()];
        aim = {(static_cast<float>(target.column) + 0.5f) * cell,
               (static_cast<float>(target.row) - 0.5f) * cell};
    }
    return true;
}

// The nearest living enemy some pistol of the loadout can hurt from here, that pistol and where
// to aim.
Enemy* ScriptedPlayer::chooseTarget(const BluePlayer& hero, SceneGame& game, int& weapon,
                                    AEVec2& aim)
{
    const bool stopped = !routeDone() && (route[next].kind == Waypoint::Clear ||
                                          route[next].kind == Waypoint::Hunt);
    const float range = static_cast<float>(stopped ? route[next].range : rangeOnTheWay) * cell;
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* object : game.getObjects()) {
        Enemy* enemy = asEnemy(object);
        const float distance = enemy ? boxDistance(hero.position, enemy->bounds) : 0;
        if (!enemy || !isLiving(*enemy) || distance > range) {
            continue;
        }
        for (int pistol : {loadout.left, loadout.right}) {
            AEVec2 point{};
            int digging = 0;
            // Digging only where the route stops to fight, and never down through the hero's
            // own floor.
            const bool mayDig = stopped && enemy->position.y >= hero.bounds.min.y;
            if (pistol < 0 || !aimFor(pistol, hero, *enemy, game, point, digging) ||
                (digging > cellsABulletDigs && !mayDig)) {
                continue;
            }
            // A target in plain sight goes before one behind a wall, and a pistol ready to fire
            // before one cooling down or reloading.
            const WeaponState& state = weaponState(pistol);
            const bool ready = state.ammo > 0 && !state.reloading && state.cooldown <= 0;
            const float cost =
                distance + (digging > cellsABulletDigs ? range : 0) + (ready ? 0 : cell);
            if (cost < bestDistance) {
                best = enemy;
                bestDistance = cost;
                weapon = pistol;
                aim = point;
            }
        }
    }
    return best;
}

bool ScriptedPlayer::aimFor(int weapon, const BluePlayer& hero, const Enemy& enemy,
                            SceneGame& game, AEVec2& aim, int& digging)
{
    const CellularMatrix& grid = game.getGrid();
    switch (weapon) {
    case LaserPistol:
    case TazerPistol: {
        const auto type = weapon == LaserPistol ? ProjectileType::Laser : ProjectileType::Tazer;
        aim = enemy.position;
        return boxDistance(hero.position, enemy.bounds) <= Projectile::beamReach(type) - beamMargin;
    }
    case LavaPistol:
        for (int degrees = 0; degrees < 360; degrees += 3) {
            const float angle = static_cast<float>(degrees) * 3.1415927f / 180.0f;
            const AEVec2 direction{std::cos(angle), std::sin(angle)};
            if (lavaLandsOn(grid, hero.position, direction, enemy.bounds)) {
                aim = {hero.position.x + direction.x * 100, hero.position.y + direction.y * 100};
                return true;
            }
        }
        return false;
    default: {
        const Box target = nearestPart(enemy, hero.position);
        const AEVec2 centre{(target.min.x + target.max.x) / 2, (target.min.y + target.max.y) / 2};
        const float distance = std::hypot(centre.x - hero.position.x, centre.y - hero.position.y);
        aim = lead(enemy, centre, distance / shotSpeed);
        // Far off, a moving target dodges a shot this slow: hold fire until it comes closer.
        if (distance > longestMovingShot && speedOf(enemy) > slowestMover) {
            return false;
        }
        digging = cellsInTheWay(grid, hero.position, aim, target);
        const int canDig = weapon == RocketPistol ? cellsARocketDigs : cellsABulletDigs;
        return digging >= 0 && digging <= canDig;
    }
    }
}

// Where a point of the enemy will be after this many seconds, if it keeps its present velocity.
AEVec2 ScriptedPlayer::lead(const Enemy& enemy, AEVec2 point, float seconds) const
{
    auto known = velocityOf.find(&enemy);
    const AEVec2 velocity = known == velocityOf.end() ? AEVec2{0, 0} : known->second;
    return {point.x + velocity.x * seconds, point.y + velocity.y * seconds};
}

float ScriptedPlayer::speedOf(const Enemy& enemy) const
{
    auto known = velocityOf.find(&enemy);
    return known == velocityOf.end() ? 0 : std::hypot(known->second.x, known->second.y);
}

void ScriptedPlayer::press(unsigned char key, bool down)
{
    if (down && !AEInputCheckCurr(key)) {
        headless::pressKey(key);
    } else if (!down && AEInputCheckCurr(key)) {
        headless::releaseKey(key);
    }
}

void ScriptedPlayer::tap(unsigned char key)
{
    headless::releaseKey(key);
    headless::pressKey(key);
    tapped.push_back(key);
}

} // namespace campaign
