#include "world/Liquid.h"

#include <algorithm>
#include <cstdlib>

#include "core/Random.h"
#include "world/LavaWaterReaction.h"
#include "world/Neighbourhood.h"

namespace {

// A pooled update normally settles in a handful of steps. Each step that does not end it either
// lowers the cell's level or takes the cell a row down, so no run can be longer than about twice
// the grid's height (some 300 steps in the 150-row world, for a cell merging its way down a full
// shaft). The backstop lies far above any such path, so it never changes where a cell ends up; it
// only guards against a cell that would otherwise never report itself done.
constexpr int maxPooledSteps = 1 << 16;

} // namespace

void Liquid::setLevel(Neighbourhood& cells, int n)
{
    level = n;
    refreshLevelColour(cells);
}

void Liquid::mergeInto(Neighbourhood& cells, Liquid* other)
{
    Liquid* target = other;
    if (level != 0) {
        setLevel(cells, std::max(level - 1, 0));
    } else {
        int ox = other->x;
        int oy = other->y;
        cells.placeElement(ox, oy, nullptr);
        delete other;
        cells.moveElement(this, ox, oy);
        target = this;
    }
    target->setLevel(cells, target->level < 1 ? target->level + 1 : 1);
}

void Liquid::spreadInto(Neighbourhood& cells, int cx, int cy)
{
    if (!isFreeCell(cells, cx, cy)) {
        return;
    }
    Liquid* unit = makeUnit(cx, cy);
    cells.placeElement(cx, cy, unit);
    cells.takeTurn(cx, cy); // the new unit acts from the next tick on
    setLevel(cells, std::max(level - 1, 0));
}

bool Liquid::isFreeCell(const Neighbourhood& cells, int cx, int cy)
{
    return cells.inBounds(cx, cy) && !cells.getElement(cx, cy);
}

// --- cellular flow --------------------------------------------------------------------------

Liquid::Contact Liquid::contactAt(Neighbourhood& cells, int cx, int cy, const FlowRules& rules)
{
    Element* other = cells.getElement(cx, cy);
    if (!other) {
        return Contact::Open;
    }
    if (reactsWith(type, other->type)) {
        return Contact::Partner;
    }
    bool denserSide = rules.sinksThroughHigherTypes ? other->type > type : other->type < type;
    return denserSide && !other->isSolid() ? Contact::Open : Contact::Blocked;
}

bool Liquid::flowTo(Neighbourhood& cells, int dx, int dy, const FlowRules& rules, bool sideways)
{
    switch (contactAt(cells, x + dx, y + dy, rules)) {
    case Contact::Open:
        cells.moveElement(this, x + dx, y + dy);
        if (sideways) {
            ++sideMoves;
        } else if (rules.forgetsWanderOnFall) {
            sideMoves = 0;
        }
        return true;
    case Contact::Partner:
        turnToStone(cells, this, dx, dy);
        return true;
    case Contact::Blocked:
        break;
    }
    return false;
}

void Liquid::flowCellular(Neighbourhood& cells, const FlowRules& rules)
{
    if (flowTo(cells, 0, -1, rules, false)) {
        return;
    }
    if (rules.goOnDraw > 0 && randomInt(0, 10) < rules.goOnDraw) {
        return;
    }
    const int firstSide = randomInt(0, 1) == 1 ? 1 : -1;
    if (flowTo(cells, firstSide, -1, rules, false) || flowTo(cells, -firstSide, -1, rules, false)) {
        return;
    }
    if (sideMoves > rules.wanderLimit
        && (rules.wanderGoOnDraw > 10 || randomInt(1, 10) < rules.wanderGoOnDraw)) {
        return;
    }
    const int side = rules.sidewaysFromFirstSide ? firstSide : -firstSide;
    if (flowTo(cells, side, 0, rules, true)) {
        return;
    }
    flowTo(cells, -side, 0, rules, true);
}

// --- pooled flow ----------------------------------------------------------------------------

Liquid::PooledRun::PooledRun(const Liquid& cell, const Neighbourhood& cells)
    : startX(cell.x), startY(cell.y), reach(cells.reach())
{
}

bool Liquid::PooledRun::allowsAnother(const Liquid& cell)
{
    if (++steps >= maxPooledSteps) {
        return false;
    }
    // A step touches cells one beyond where it starts, so stop one short of the reach.
    return std::abs(cell.x - startX) < reach - 1 && std::abs(cell.y - startY) < reach - 1;
}

std::optional<Liquid::Step> Liquid::lookBelow(Neighbourhood& cells)
{
    Element* below = cells.getElement(x, y - 1);
    if (!below || below->isGas()) {
        cells.moveElement(this, x, y - 1);
        return Step::Done;
    }
    if (!below->isLiquid()) {
        return std::nullopt;
    }
    auto* liquid = static_cast<Liquid*>(below);
    if (liquid->type == type && liquid->level < 1) {
        mergeInto(cells, liquid);
        return Step::Again;
    }
    if (reactsWith(type, liquid->type)) {
        turnToStone(cells, this, 0, -1);
        return Step::Gone;
    }
    return std::nullopt;
}

Liquid::Step Liquid::meet(Neighbourhood& cells, Liquid* other, int dx, int dy)
{
    if (other->type == type && other->level < 1) {
        mergeInto(cells, other);
        return Step::Again;
    }
    if (reactsWith(type, other->type)) {
        turnToStone(cells, this, dx, dy);
        return Step::Gone;
    }
    return Step::Done;
}

Liquid::Step Liquid::fallAside(Neighbourhood& cells, bool preferRight)
{
    const int preferredSide = preferRight ? 1 : -1;
    Element* preferred = cells.getElement(x + preferredSide, y - 1);
    Element* other = cells.getElement(x - preferredSide, y - 1);
    if (!preferred) {
        cells.moveElement(this, x + preferredSide, y - 1);
        return Step::Done;
    }
    if (!other) {
        cells.moveElement(this, x - preferredSide, y - 1);
        return Step::Done;
    }
    if (preferred->isLiquid()) {
        return meet(cells, static_cast<Liquid*>(preferred), preferredSide, -1);
    }
    if (other->isLiquid()) {
        return meet(cells, static_cast<Liquid*>(other), -preferredSide, -1);
    }
    return Step::Done;
}

// The outside of the grid counts as a wall here: a cell at the edge whose only free side lies
// outside would otherwise try to spread there for ever.
Liquid::Step Liquid::spreadAside(Neighbourhood& cells, bool preferRight)
{
    const bool leftFree = isFreeCell(cells, x - 1, y);
    const bool rightFree = isFreeCell(cells, x + 1, y);
    if (leftFree || rightFree) {
        bool goRight = leftFree && rightFree ? preferRight : rightFree;
        spreadInto(cells, goRight ? x + 1 : x - 1, y);
        return Step::Again;
    }
    Element* left = cells.getElement(x - 1, y);
    Element* right = cells.getElement(x + 1, y);
    const bool leftLiquid = left && left->isLiquid();
    const bool rightLiquid = right && right->isLiquid();
    if (leftLiquid && rightLiquid) {
        auto* l = static_cast<Liquid*>(left);
        auto* r = static_cast<Liquid*>(right);
        if (l->type != type || r->type != type || (l->level > 0 && r->level > 0)) {
            return Step::Done;
        }
        Liquid* lower = l->level < r->level   ? l
                        : r->level < l->level ? r
                        : randomInt(0, 1) == 1 ? l
                                               : r;
        mergeInto(cells, lower);
        return Step::Again;
    }
    if (leftLiquid) {
        return meet(cells, static_cast<Liquid*>(left), -1, 0);
    }
    if (rightLiquid) {
        return meet(cells, static_cast<Liquid*>(right), 1, 0);
    }
    return Step::Done;
}
