#include "world/Liquid.h"

#include <algorithm>
#include <cstdlib>

#include "world/Blood.h"
#include "world/CellularMatrix.h"
#include "world/Random.h"
#include "world/StaticSolids.h"
#include "world/Steam.h"
#include "world/ThreadPool.h"
#include "world/Water.h"

namespace {

// A pooled update normally settles in a handful of steps. Each step that does not end it either
// lowers the cell's level or takes the cell a row down, so no run can be longer than about twice
// the grid's height (some 300 steps in the 150-row world, for a cell merging its way down a full
// shaft). The backstop lies far above any such path, so it never changes where a cell ends up; it
// only guards against a cell that would otherwise never report itself done.
constexpr int maxPooledSteps = 1 << 16;
// On a worker thread a pooled cell stops once it is this far from where its update began, and the
// steam search looks no further up than this: chunks are 18 rows by 30 columns, and whatever a
// worker touches must stay less than half a chunk beyond its own.
constexpr int workerReach = 8;
constexpr int steamColour = 43;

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

bool onWorkerThread()
{
    return ThreadPool::currentWorkerIndex() >= 0;
}

// Row of the first empty cell at or above (x, y); rows() when the column is full to the top.
// Bounded on worker threads, where it gives up (returns rows()) past workerReach.
int firstEmptyRowAbove(const CellularMatrix& matrix, int x, int y)
{
    int limit = onWorkerThread() ? std::min(matrix.getRows(), y + workerReach + 1)
                                 : matrix.getRows();
    for (int row = y; row < limit; ++row) {
        if (!matrix.getElement(x, row)) {
            return row;
        }
    }
    return matrix.getRows();
}

void placeSteam(CellularMatrix& matrix, int x, int y)
{
    if (matrix.inBounds(x, y) && !matrix.getElement(x, y)) {
        matrix.setElement(x, y, new Steam(x, y, 0, steamColour));
    }
}

} // namespace

void Liquid::setLevel(CellularMatrix& matrix, int n)
{
    level = n;
    refreshLevelColour(matrix);
}

void Liquid::mergeInto(CellularMatrix& matrix, Liquid* other)
{
    Liquid* target = other;
    if (level != 0) {
        setLevel(matrix, std::max(level - 1, 0));
    } else {
        int ox = other->x;
        int oy = other->y;
        matrix.placeElement(ox, oy, nullptr);
        delete other;
        matrix.moveElement(this, ox, oy);
        target = this;
    }
    target->setLevel(matrix, target->level < 1 ? target->level + 1 : 1);
}

void Liquid::spreadInto(CellularMatrix& matrix, int cx, int cy)
{
    if (!isFreeCell(matrix, cx, cy)) {
        return;
    }
    Liquid* unit = makeUnit(cx, cy);
    matrix.placeElement(cx, cy, unit);
    unit->updated = true;
    setLevel(matrix, std::max(level - 1, 0));
}

void Liquid::react(CellularMatrix& matrix, int dx, int dy)
{
    const bool wasPooled = pooled;
    const int ownX = x;
    const int ownY = y;
    const int partnerX = x + dx;
    const int partnerY = y + dy;

    delete this;
    matrix.placeElement(ownX, ownY, nullptr);
    delete matrix.getElement(partnerX, partnerY);
    matrix.placeElement(partnerX, partnerY, nullptr);

    matrix.setElement(partnerX, partnerY, new Stone(partnerX, partnerY, 0, randomInt(0, 4)));
    matrix.setElement(ownX, ownY, new Stone(ownX, ownY, 0, randomInt(0, 4)));
    if (!wasPooled) {
        return;
    }
    int ownSteamRow = firstEmptyRowAbove(matrix, ownX, ownY);
    int partnerSteamRow = firstEmptyRowAbove(matrix, partnerX, partnerY);
    placeSteam(matrix, ownX, ownSteamRow);
    placeSteam(matrix, partnerX, partnerSteamRow);
}

ElementType Liquid::partnerType() const
{
    switch (type) {
    case ElementType::Water:
        return ElementType::Lava;
    case ElementType::Lava:
        return ElementType::Water;
    default:
        return ElementType::None;
    }
}

bool Liquid::isFreeCell(const CellularMatrix& matrix, int cx, int cy)
{
    return matrix.inBounds(cx, cy) && !matrix.getElement(cx, cy);
}

// --- cellular flow --------------------------------------------------------------------------

Liquid::Contact Liquid::contactAt(CellularMatrix& matrix, int cx, int cy, const FlowRules& rules)
{
    Element* other = matrix.getElement(cx, cy);
    if (!other) {
        return Contact::Open;
    }
    ElementType partner = partnerType();
    if (partner != ElementType::None && other->type == partner) {
        return Contact::Partner;
    }
    bool denserSide = rules.sinksThroughHigherTypes ? other->type > type : other->type < type;
    return denserSide && !other->isSolid() ? Contact::Open : Contact::Blocked;
}

bool Liquid::flowTo(CellularMatrix& matrix, int dx, int dy, const FlowRules& rules, bool sideways)
{
    switch (contactAt(matrix, x + dx, y + dy, rules)) {
    case Contact::Open:
        matrix.moveElement(this, x + dx, y + dy);
        if (sideways) {
            ++sideMoves;
        } else if (rules.forgetsWanderOnFall) {
            sideMoves = 0;
        }
        return true;
    case Contact::Partner:
        react(matrix, dx, dy);
        return true;
    case Contact::Blocked:
        break;
    }
    return false;
}

void Liquid::flowCellular(CellularMatrix& matrix, const FlowRules& rules)
{
    if (flowTo(matrix, 0, -1, rules, false)) {
        return;
    }
    if (rules.goOnDraw > 0 && randomInt(0, 10) < rules.goOnDraw) {
        return;
    }
    const int firstSide = randomInt(0, 1) == 1 ? 1 : -1;
    if (flowTo(matrix, firstSide, -1, rules, false) || flowTo(matrix, -firstSide, -1, rules, false)) {
        return;
    }
    if (sideMoves > rules.wanderLimit
        && (rules.wanderGoOnDraw > 10 || randomInt(1, 10) < rules.wanderGoOnDraw)) {
        return;
    }
    const int side = rules.sidewaysFromFirstSide ? firstSide : -firstSide;
    if (flowTo(matrix, side, 0, rules, true)) {
        return;
    }
    flowTo(matrix, -side, 0, rules, true);
}

// --- charge ---------------------------------------------------------------------------------

Liquid::ChargeEvent Liquid::stepCharge(CellularMatrix& matrix, ElectricCharge& charge, double dt)
{
    if (charge.charged && charge.timer > charge.duration) {
        charge.charged = false;
        charge.timer += dt;
        return ChargeEvent::Discharged;
    }
    if (charge.charged) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                if (ElectricCharge* neighbour = chargeOf(matrix.getElement(x + dx, y + dy))) {
                    neighbour->arm();
                }
            }
        }
        charge.timer += dt;
        return ChargeEvent::Relayed;
    }
    const double cycle = charge.duration + charge.cooldown;
    if (charge.timer > 0.0 && charge.timer < cycle) {
        charge.timer += dt;
    } else if (charge.timer >= cycle) {
        charge.timer = 0.0;
    }
    return ChargeEvent::None;
}

// --- pooled flow ----------------------------------------------------------------------------

Liquid::PooledRun::PooledRun(const Liquid& cell)
    : startX(cell.x), startY(cell.y), onWorker(onWorkerThread())
{
}

bool Liquid::PooledRun::allowsAnother(const Liquid& cell)
{
    if (++steps >= maxPooledSteps) {
        return false;
    }
    // A step touches cells one beyond where it starts, so stop one short of the reach.
    return !onWorker
           || (std::abs(cell.x - startX) < workerReach - 1
               && std::abs(cell.y - startY) < workerReach - 1);
}

std::optional<Liquid::Step> Liquid::lookBelow(CellularMatrix& matrix)
{
    Element* below = matrix.getElement(x, y - 1);
    if (!below || below->isGas()) {
        matrix.moveElement(this, x, y - 1);
        return Step::Done;
    }
    if (!below->isLiquid()) {
        return std::nullopt;
    }
    auto* liquid = static_cast<Liquid*>(below);
    if (liquid->type == type && liquid->level < 1) {
        mergeInto(matrix, liquid);
        return Step::Again;
    }
    if (liquid->type == partnerType()) {
        react(matrix, 0, -1);
        return Step::Gone;
    }
    return std::nullopt;
}

Liquid::Step Liquid::meet(CellularMatrix& matrix, Liquid* other, int dx, int dy)
{
    if (other->type == type && other->level < 1) {
        mergeInto(matrix, other);
        return Step::Again;
    }
    if (other->type == partnerType()) {
        react(matrix, dx, dy);
        return Step::Gone;
    }
    return Step::Done;
}

Liquid::Step Liquid::fallAside(CellularMatrix& matrix, bool preferRight)
{
    const int preferredSide = preferRight ? 1 : -1;
    Element* preferred = matrix.getElement(x + preferredSide, y - 1);
    Element* other = matrix.getElement(x - preferredSide, y - 1);
    if (!preferred) {
        matrix.moveElement(this, x + preferredSide, y - 1);
        return Step::Done;
    }
    if (!other) {
        matrix.moveElement(this, x - preferredSide, y - 1);
        return Step::Done;
    }
    if (preferred->isLiquid()) {
        return meet(matrix, static_cast<Liquid*>(preferred), preferredSide, -1);
    }
    if (other->isLiquid()) {
        return meet(matrix, static_cast<Liquid*>(other), -preferredSide, -1);
    }
    return Step::Done;
}

// The outside of the grid counts as a wall here: a cell at the edge whose only free side lies
// outside would otherwise try to spread there for ever.
Liquid::Step Liquid::spreadAside(CellularMatrix& matrix, bool preferRight)
{
    const bool leftFree = isFreeCell(matrix, x - 1, y);
    const bool rightFree = isFreeCell(matrix, x + 1, y);
    if (leftFree || rightFree) {
        bool goRight = leftFree && rightFree ? preferRight : rightFree;
        spreadInto(matrix, goRight ? x + 1 : x - 1, y);
        return Step::Again;
    }
    Element* left = matrix.getElement(x - 1, y);
    Element* right = matrix.getElement(x + 1, y);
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
        mergeInto(matrix, lower);
        return Step::Again;
    }
    if (leftLiquid) {
        return meet(matrix, static_cast<Liquid*>(left), -1, 0);
    }
    if (rightLiquid) {
        return meet(matrix, static_cast<Liquid*>(right), 1, 0);
    }
    return Step::Done;
}
